/*
 * Finds the exact decimal digits of a double with big-integer arithmetic, then rounds on the digit
 * string. exactDecimal writes the value as an integer times a power of two and multiplies it out;
 * both public rounding functions reduce to roundKeeping with a number of digits to keep. Round
 * once, from the exact digits: .149 taken to two digits and then to one gives .2 instead of .1.
 */
#include "dialogue/decimal_digits.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace dialogue {

namespace {

// Unsigned big integer in base 10^9, least significant limb first. Only what the exact
// conversion needs: start from a 64-bit value, multiply by a small factor, print.
constexpr std::uint32_t kLimbBase = 1000000000u;

void multiplyBy(std::vector<std::uint32_t>& limbs, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product % kLimbBase);
    carry = product / kLimbBase;
  }
  // With a factor of 2^31 the carry can exceed 10^9 and so need more than one new limb.
  while (carry != 0) {
    limbs.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
    carry /= kLimbBase;
  }
}

std::string toDecimalString(const std::vector<std::uint32_t>& limbs) {
  std::string out = std::to_string(limbs.back());
  for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
    const std::string part = std::to_string(*it);
    // Limbs below the top one are padded to nine digits: {5, 1} is 1000000005, not 15.
    out.append(9 - part.size(), '0');
    out += part;
  }
  return out;
}

DecimalDigits withoutTrailingZeros(DecimalDigits d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
  return d;
}

// Keeps the first `keep` digits and rounds half up on the digit that follows.
DecimalDigits roundKeeping(DecimalDigits d, long keep) {
  if (d.digits.empty() || keep >= static_cast<long>(d.digits.size())) return d;
  // Here the value is under a tenth of the last unit kept, so it rounds to zero. A `keep` of 0
  // goes on, as the first digit still decides: .6 without decimals becomes 1.
  if (keep < 0) return {};
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  // Trailing nines carry to the left. 9.96 kept to two digits loses both nines and becomes "1"
  // with the exponent raised from 1 to 2, that is 10.
  if (up) {
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    if (d.digits.empty()) {
      d.digits.push_back('1');
      d.exponent += 1;
    } else {
      d.digits.back() = static_cast<char>(d.digits.back() + 1);
    }
  }
  return withoutTrailingZeros(std::move(d));
}

}  // namespace

DecimalDigits exactDecimal(double v) {
  if (!std::isfinite(v) || v == 0.0) return {};
  int binaryExponent = 0;
  const double fraction = std::frexp(std::fabs(v), &binaryExponent);  // in [0.5, 1)
  // A double has at most 53 significant bits, so the scaled fraction is whole and the cast loses
  // nothing.
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int power = binaryExponent - 53;  // |v| = mantissa * 2^power exactly
  while ((mantissa & 1u) == 0) {
    mantissa >>= 1;
    ++power;
  }

  std::vector<std::uint32_t> limbs;
  for (std::uint64_t rest = mantissa; rest != 0; rest /= kLimbBase)
    limbs.push_back(static_cast<std::uint32_t>(rest % kLimbBase));

  DecimalDigits d;
  if (power >= 0) {
    for (; power >= 31; power -= 31) multiplyBy(limbs, 1u << 31);
    if (power > 0) multiplyBy(limbs, 1u << power);
    d.digits = toDecimalString(limbs);
    d.exponent = static_cast<int>(d.digits.size());
  } else {
    // mantissa * 2^-q = mantissa * 5^q / 10^q
    int q = -power;
    // 5^13 = 1220703125 is the largest power of five that fits in 32 bits, so the factors go in
    // groups of 13.
    for (int left = q; left > 0; left -= 13) {
      std::uint32_t factor = 1;
      for (int i = 0; i < (left < 13 ? left : 13); ++i) factor *= 5;
      multiplyBy(limbs, factor);
    }
    d.digits = toDecimalString(limbs);
    // 0.375 is 3 * 2^-3: 3 * 125 gives "375", and three digits less q = 3 make the exponent 0.
    d.exponent = static_cast<int>(d.digits.size()) - q;
  }
  return withoutTrailingZeros(std::move(d));
}

DecimalDigits roundToSignificant(DecimalDigits d, int count) { return roundKeeping(std::move(d), count); }

DecimalDigits roundToDecimals(DecimalDigits d, int decimals) {
  // The exponent counts the digits before the point: 12.345 has exponent 2, so two decimals keep
  // four digits.
  const long keep = static_cast<long>(d.exponent) + decimals;
  return roundKeeping(std::move(d), keep);
}

}  // namespace dialogue
