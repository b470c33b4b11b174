#pragma once

#include <string>

#include "dialogue/decimal_digits.h"

namespace dialogue {

// The fewest decimal digits that read back to exactly this double (0.1 is "1" with exponent 0,
// 16777217 all eight digits). For finite values only.
DecimalDigits shortestDigits(double v);

// A double held from what was typed, with the digits that identify it: fixed form with a 0
// before the point from 1E-05 up to below 1E+15 ("0.3", "1.0000001", "16777217", "-2.5"),
// exponent form elsewhere ("1E+20", "2.5E-07"); 0 is "0".
std::string shortestText(double v);

// The digits after the point of the double's shortest fixed form: 0 for a whole value, 1 for
// 0.1, 7 for 1.0000001, 8 for 2.5E-07.
int shortestDecimals(double v);

}  // namespace dialogue
