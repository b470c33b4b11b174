#pragma once

#include <string>

namespace dialogue {

// Free format: how a number is written without a picture, on the console and into the
// hand-off file.
//
//   sign     a blank for a value >= 0 (and for -0), "-" for a negative value;
//   digits   the exact binary value rounded to 7 significant digits (16 for a double),
//            half away from zero, trailing zeros dropped;
//   layout   fixed notation when the rounded value needs at most 7 (16) digits before the
//            point and at most 7 (16) digits after it, the zeros between the point and the
//            first significant digit included: .05 and .0000001 are fixed, .00000015 is not;
//            as a double, 0.3f is .300000011920929 (15 after the point) while 0.05f needs
//            .05000000074505806 (17 after the point) and goes to exponent form.
//            Whole values have no point, values below 1 have no 0 before the point;
//   exponent d[.ddd] then E (D for a double), the exponent's sign and at least two digits:
//            12345678 is 1.234568E+07, 1E+07 has no point;
//   end      one trailing blank.
//
// These functions are only meant for finite numbers; as a defensive fallback a NaN or an
// infinity gives " *** " (never "inf" or "nan").

// A single-precision value: " 7 ", "-3 ", " .5 ", " 1.234568E+07 ".
std::string freeFormat(float v);

// A double-precision value, 16 significant digits, exponent letter D:
// " .300000011920929 ", " 5.000000074505806D-02 ".
std::string freeFormatDouble(double v);

// A single-precision quantity that was computed in double and may lie beyond the single
// range. Whenever the double rounds to a finite float this is exactly freeFormat of that
// float (tiny values therefore show as the float they round to, 0 included); beyond the
// largest float it gives the double's 7 significant digits with an E exponent of as many
// digits as needed (" 1.5E+50 ", " 1E+300 ") instead of an infinity.
std::string freeFormatWide(double v);

// freeFormat without the leading blank of a non-negative value and without the trailing
// blank: ".05", "-3", "1.648721", "1.234568E+07".
std::string freeFormatText(float v);

// The free format with at most `digits` significant digits (1 to 7 for a single-precision
// value, up to 16 for a double), laid out as the free format lays out a single-precision
// value: fixed notation where that needs at most 7 digits before and after the point.
// freeFormatDigits(v, 7) is freeFormat(v); 1.050782 with 4 digits is " 1.051 ".
std::string freeFormatDigits(float v, int digits);
std::string freeFormatDigits(double v, int digits);

}  // namespace dialogue
