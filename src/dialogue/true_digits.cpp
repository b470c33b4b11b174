#include "dialogue/true_digits.h"

#include <algorithm>
#include <cmath>

#include "dialogue/decimal_digits.h"

namespace dialogue {

namespace {

// The value of 0.d1d2... × 10^exponent.
double valueOf(const DecimalDigits& d) {
  double v = 0;
  for (char c : d.digits) v = v * 10 + (c - '0');
  return v * std::pow(10.0, d.exponent - static_cast<int>(d.digits.size()));
}

}  // namespace

int trueSignificantDigits(double shown, double low, double high, int most) {
  if (std::isnan(shown) || std::isnan(low) || std::isnan(high)) return 0;
  if (low > high) std::swap(low, high);
  // 0 has no significant digits: it is true only of 0.
  if (shown == 0) return low == 0 && high == 0 ? most : 0;
  const DecimalDigits exact = exactDecimal(shown);
  const double sign = shown < 0 ? -1.0 : 1.0;
  for (int digits = most; digits >= 1; --digits) {
    const DecimalDigits rounded = roundToSignificant(exact, digits);
    const double value = sign * valueOf(rounded);
    // The unit of the last of `digits` significant digits of the rounded value (whose
    // exponent a carry may have raised: 9.9999996 to 7 digits is 10.00000).
    const int exponent = rounded.digits.empty() ? exact.exponent : rounded.exponent;
    const double half = 0.5 * std::pow(10.0, exponent - digits);
    if (std::fabs(value - low) <= half && std::fabs(value - high) <= half) return digits;
  }
  return 0;
}

}  // namespace dialogue
