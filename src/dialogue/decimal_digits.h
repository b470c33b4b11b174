#pragma once

#include <string>

namespace dialogue {

// A non-negative decimal number 0.d1d2d3... x 10^exponent. The digit string has no leading
// and no trailing zeros; zero is the empty string (with exponent 0).
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// The exact decimal value of |v| for a finite binary double (every double is a finite
// decimal fraction). Non-finite input gives zero; callers test for it first.
DecimalDigits exactDecimal(double v);

// Keeps the first `count` significant digits, rounding the magnitude half up (for a signed
// value that is half away from zero). A negative count gives zero.
DecimalDigits roundToSignificant(DecimalDigits d, int count);

// Rounds to `decimals` digits after the point, half up on the magnitude.
DecimalDigits roundToDecimals(DecimalDigits d, int decimals);

}  // namespace dialogue
