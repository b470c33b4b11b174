#pragma once

#include <string>

namespace invkav {

// Quantities the sections hold in single precision are computed in double; these helpers
// print them when they may lie outside the single range, or even outside the double range.

// True when v rounds to a finite single-precision value (numlib::fitsSingle).
bool fitsSingle(double v);

// True when a float holds v with its digits: v rounds to a finite float and is 0 or at
// least the smallest normal float in magnitude.
bool heldBySingle(double v);

// The value as a single-precision variable holds it, or v itself where a float would not
// hold its digits (so that a picture or a later formula still has them).
double singleOrWide(double v);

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

// True when a fractile found in single precision lies below the smallest normal float:
// for a distribution on the positive half-line 0 counts too (its fractiles are never 0);
// otherwise only a non-zero value does.
bool belowSingleFractile(double v, bool positiveSupport);

// A free-format text without its leading and trailing blanks ("1.5E+50", "-3").
std::string withoutBlanks(const std::string& text);

}  // namespace invkav
