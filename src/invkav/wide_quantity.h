#pragma once

#include <string>

namespace invkav {

// Quantities the sections hold in single precision are computed in double; these helpers
// print them when they may lie beyond the single range, or even beyond the double range.

// True when v rounds to a finite single-precision value.
bool fitsSingle(double v);

// The value as a single-precision variable holds it, or v itself when it lies beyond the
// single range (so that a picture can still show its digits).
double singleOrWide(double v);

// The free-format text of sign·exp(lnMagnitude), for a quantity known by the logarithm of
// its magnitude. Within the double range this is freeFormatWide of the value; beyond it
// the E form is built from the logarithm: 7 significant digits and as many exponent digits
// as needed (" 4.023873E+2564 "). Where the logarithm is not finite, or the exponent
// passes 10^8 so that the logarithm no longer fixes 7 digits, the text is
// " fuera de rango ".
std::string freeFormatFromLog(double lnMagnitude, bool negative = false);

// A free-format text without its leading and trailing blanks ("1.5E+50", "-3").
std::string withoutBlanks(const std::string& text);

}  // namespace invkav
