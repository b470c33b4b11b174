#pragma once

#include <array>
#include <compare>
#include <cstdint>

namespace platform::graphics_detail {

// A fixed-width signed integer (two's complement) wide enough to hold, exactly, products of
// two differences of any finite doubles that hold whole numbers (up to about 2^2052), which
// the line rasteriser needs for ends far away from the screen. Overflow is not checked:
// callers stay inside that range.
class WideInt {
 public:
  static constexpr int kLimbs = 34;

  constexpr WideInt() = default;
  explicit WideInt(std::int64_t value);

  // The exact value of a finite double that holds a whole number.
  static WideInt fromWholeDouble(double value);

  bool isNegative() const { return (limb_[kLimbs - 1] >> 63) != 0; }

  // True when the value lies in [-2^125, 2^125], where 128-bit arithmetic on it and on
  // sums of a few such values is exact.
  bool fitsInt128Comfortably() const;
  __int128 toInt128() const;  // only for values that fit

  WideInt operator-() const;
  friend WideInt operator+(const WideInt& a, const WideInt& b);
  friend WideInt operator-(const WideInt& a, const WideInt& b);
  friend WideInt operator*(const WideInt& a, const WideInt& b);
  friend std::strong_ordering operator<=>(const WideInt& a, const WideInt& b);
  friend bool operator==(const WideInt& a, const WideInt& b) = default;

 private:
  // Index of the highest limb that is not zero, plus one (0 for zero); for magnitudes.
  int usedLimbs() const;

  std::array<std::uint64_t, kLimbs> limb_{};  // least significant first
};

}  // namespace platform::graphics_detail
