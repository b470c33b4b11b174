#pragma once

#include <string>

namespace dialogue {

// How the digits of a decimal number 0.d1d2d3... x 10^exponent (DecimalDigits) are written,
// without a sign: the layouts the suite's number formats share. The digit string is written
// as it is, trailing zeros included, and is never empty.

// Fixed notation: "12.5", "1200", ".05" (with `zeroBeforePoint`, "0.05"). The zeros between
// the point and the first digit are written, and so are those that a whole value needs
// after its last digit; there is no point after a whole value.
std::string fixedLayout(const std::string& digits, int exponent, bool zeroBeforePoint);

// The exponent of a value written with one digit before the point: `letter`, the power's
// sign and at least two digits: "E+07", "E-300", "D-02".
std::string exponentSuffix(long long power, char letter);

// Exponent notation with one digit before the point, whose power is exponent − 1: "1.5E+07",
// "1E-300", "5.000000074505806D-02".
std::string exponentLayout(const std::string& digits, long long exponent, char letter);

}  // namespace dialogue
