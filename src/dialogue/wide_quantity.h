#pragma once

#include <string>

namespace dialogue {

// Quantities the calculator holds in single precision are computed in double; these
// formats print them when they may lie outside the single range, or even outside the double
// range (numlib/single_precision_limits.h says which values a float holds).

// The free-format text of a single-precision quantity computed in double: freeFormat of
// the float it rounds to, except where the float would not hold its digits. Beyond the
// largest float this is freeFormatWide (" 1.5E+50 "); a non-zero value below the smallest
// normal float shows its own 7 significant digits in the same E form (" 1.234568E-50 ")
// instead of the 0 or the few digits a float would keep.
std::string freeFormatQuantity(double v);

// The free-format text of sign·exp(lnMagnitude), for a quantity known by the logarithm of
// its magnitude. Within the double range this is freeFormatQuantity of the value; outside
// it the E form is built from the logarithm: 7 significant digits and as many exponent
// digits as needed (" 4.023873E+2564 "). A logarithm of −∞ gives " 0 ". Where the
// logarithm is NaN or +∞, or the decimal exponent passes 10^8 so that the logarithm no
// longer fixes 7 digits, the text is " fuera de rango ".
std::string freeFormatFromLog(double lnMagnitude, bool negative = false);

// True when freeFormatFromLog shows digits for this logarithm (not " fuera de rango ").
bool printableFromLog(double lnMagnitude);

// The text a fractile table shows instead of a fractile that lies below the smallest
// normal float, where a single holds no digits of it: " menor que 1.175494E-38 (fuera de
// rango) ".
std::string belowSingleText();

// A free-format text without its leading and trailing blanks ("1.5E+50", "-3").
std::string withoutBlanks(const std::string& text);

}  // namespace dialogue
