#pragma once

#include <string>
#include <string_view>

namespace dialogue {

// Prints v through a picture of "#" digit positions, at most one "." and an optional
// "^^^^" at the end (exponent picture). Nothing is added before or after the field, which
// has exactly as many characters as the picture unless it overflows.
//
// Rounding is half away from zero on the exact decimal value of v (so 0.125 through "#.##"
// gives 0.13, while the double nearest 2.675, which lies just below it, gives 2.67).
//
// Fixed pictures: the integer digits stand right-aligned before the point with blanks to
// their left; a negative value takes one of those positions for its "-" right before its
// first digit (or before the point); a 0 stands before the point when the integer part is 0
// and a position is still free. Then the point and exactly as many decimals as the picture
// has "#" after it; a picture without a point shows a whole number. A value that rounds to
// zero has no minus sign.
//   "#.####": 0.5 -> "0.5000", -0.5 -> "-.5000"; "##.#####": 0.5 -> " 0.50000".
//
// Overflow: when the digits (and the "-") need up to four positions more than the picture
// has before the point, the field is widened as far as needed and "%" is put in front:
// 12.5 through "#.####" is "%12.5000". When more than four extra positions would be needed,
// "%" is followed by the exponent form below, built for the same picture as if "^^^^" were
// appended; if that leaves no digit before the point, one is added so that the leading
// digit is always shown: 123456 through "#.##" is "% 1.23E+05", -1E+08 through "##.##" is
// "%-1.00E+08".
//
// Exponent pictures: the first position before the point holds the sign (a blank for a
// value >= 0, "-" for a negative one), the other positions before the point take the
// leading significant digits, then the point and the decimals, then E, the exponent's sign
// and two digits in the four "^" positions: "##.##^^^^" shows 0.05 as " 5.00E-02" and 0 as
// " 0.00E+00". Where the field cannot hold the value as the picture asks (a three-digit
// exponent of a double, a negative value with no position for its sign, a picture with no
// digit position at all) the needed characters are added and "%" is put in front.
//
// A NaN or an infinity, which the programs never print, gives the picture's width of "*".
std::string formatPicture(std::string_view picture, double v);

}  // namespace dialogue
