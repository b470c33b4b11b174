/*
 * Implements exact signed arithmetic on numbers of 34 limbs of 64 bits, held in two's complement
 * with the least significant limb first. Values enter from a 64-bit integer or a whole double and
 * can leave again as a 128-bit integer once they are small enough. Addition and negation carry
 * from limb to limb, subtraction is built from these two, and multiplication works on magnitudes
 * and restores the sign at the end.
 */
#include "graphics/graphics_wide_int.h"

#include <cmath>

namespace platform::graphics_detail {

WideInt::WideInt(std::int64_t value) {
  // Sign extension: a negative value needs ones in every higher limb, so -1 becomes all ones
  // across the whole width.
  const std::uint64_t fill = value < 0 ? ~std::uint64_t{0} : 0;
  limb_.fill(fill);
  limb_[0] = static_cast<std::uint64_t>(value);
}

WideInt WideInt::fromWholeDouble(double value) {
  WideInt result;
  if (value == 0.0 || !std::isfinite(value)) {
    return result;
  }
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  // A double has 53 significant bits, so scaling the fraction by 2^53 loses nothing. For 5.0 the
  // fraction is 0.625 and the exponent 3, the mantissa is 5 * 2^50, and the shift of -50 brings it
  // back to 5.
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int shift = exponent - 53;
  if (shift >= 0) {
    const int index = shift / 64;
    const int bits = shift % 64;
    result.limb_[index] = mantissa << bits;
    // The 53-bit mantissa touches at most two limbs. With bits == 0 it fits in one, and the shift
    // by 64 - bits would be undefined.
    if (bits != 0 && index + 1 < kLimbs) {
      result.limb_[index + 1] = mantissa >> (64 - bits);
    }
  } else {
    // A whole number below 2^53: the low bits dropped here are zero.
    result.limb_[0] = mantissa >> (-shift);
  }
  return value < 0 ? -result : result;
}

int WideInt::usedLimbs() const {
  int used = kLimbs;
  while (used > 0 && limb_[used - 1] == 0) {
    --used;
  }
  return used;
}

bool WideInt::fitsInt128Comfortably() const {
  const WideInt magnitude = isNegative() ? -*this : *this;
  if (magnitude.usedLimbs() > 2) {
    return false;
  }
  // Bit 61 of limb 1 stands for 2^125, so the shift accepts magnitudes below 2^125 and the
  // comparison adds 2^125 itself.
  return (magnitude.limb_[1] >> 61) == 0 || magnitude == WideInt::fromWholeDouble(0x1p125);
}

__int128 WideInt::toInt128() const {
  const auto bits = (static_cast<unsigned __int128>(limb_[1]) << 64) | limb_[0];
  return static_cast<__int128>(bits);
}

WideInt WideInt::operator-() const {
  WideInt result;
  unsigned carry = 1;
  for (int i = 0; i < kLimbs; ++i) {
    const std::uint64_t inverted = ~limb_[i];
    result.limb_[i] = inverted + carry;
    // The carry moves on only while a limb wraps to zero. Negating 0 wraps every limb and drops
    // the last carry, which gives 0 again.
    carry = (carry != 0 && result.limb_[i] == 0) ? 1 : 0;
  }
  return result;
}

WideInt operator+(const WideInt& a, const WideInt& b) {
  WideInt result;
  std::uint64_t carry = 0;
  for (int i = 0; i < WideInt::kLimbs; ++i) {
    const std::uint64_t partial = a.limb_[i] + b.limb_[i];
    // An unsigned sum that wrapped is smaller than either operand. If this sum wrapped, adding the
    // incoming carry cannot wrap again, so the carry stays 0 or 1.
    const std::uint64_t carryOut = partial < a.limb_[i] ? 1 : 0;
    result.limb_[i] = partial + carry;
    carry = carryOut + (result.limb_[i] < partial ? 1 : 0);
  }
  return result;
}

WideInt operator-(const WideInt& a, const WideInt& b) { return a + (-b); }

WideInt operator*(const WideInt& a, const WideInt& b) {
  const bool negative = a.isNegative() != b.isNegative();
  const WideInt x = a.isNegative() ? -a : a;
  const WideInt y = b.isNegative() ? -b : b;
  const int usedX = x.usedLimbs();
  const int usedY = y.usedLimbs();
  WideInt product;
  for (int i = 0; i < usedX; ++i) {
    unsigned __int128 carry = 0;
    for (int j = 0; j < usedY && i + j < WideInt::kLimbs; ++j) {
      // Cannot overflow: (2^64 - 1)^2 + 2 (2^64 - 1) is exactly 2^128 - 1.
      const unsigned __int128 term =
          static_cast<unsigned __int128>(x.limb_[i]) * y.limb_[j] + product.limb_[i + j] + carry;
      product.limb_[i + j] = static_cast<std::uint64_t>(term);
      carry = term >> 64;
    }
    for (int k = i + usedY; carry != 0 && k < WideInt::kLimbs; ++k) {
      const unsigned __int128 term = static_cast<unsigned __int128>(product.limb_[k]) + carry;
      product.limb_[k] = static_cast<std::uint64_t>(term);
      carry = term >> 64;
    }
  }
  return negative ? -product : product;
}

std::strong_ordering operator<=>(const WideInt& a, const WideInt& b) {
  if (a.isNegative() != b.isNegative()) {
    return a.isNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  // Same sign: two's complement limbs compare as unsigned numbers.
  for (int i = WideInt::kLimbs - 1; i >= 0; --i) {
    if (a.limb_[i] != b.limb_[i]) {
      return a.limb_[i] < b.limb_[i] ? std::strong_ordering::less : std::strong_ordering::greater;
    }
  }
  return std::strong_ordering::equal;
}

}  // namespace platform::graphics_detail
