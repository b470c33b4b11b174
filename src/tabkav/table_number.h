#pragma once

#include <string>

#include "doublelib/table_value.h"

namespace tabkav {

// A value of a function table with 7 significant digits, trailing zeros kept so that the
// digits of a column line up: fixed form from 1E-03 up to below 1E+07 ("0.5000000",
// "0.001234568", "-12.50000", "1234567"), exponent form elsewhere, where fixed form would hide
// digits ("1.234568E-05", "4.836833E-283", "-2.500000E+09"); 0 is "0". Only for finite values.
std::string tableNumber(double v);

// A value of the table as it is printed: a number as tableNumber prints it; a value beyond the
// doubles from its logarithm, in exponent form with the 7 digits the logarithm holds (fewer
// where its rounding reaches them: "4.023873E+2567"); a value below the normal doubles as
// "< 2.2E-308"; no value as the given text.
std::string tableText(const doublelib::Value& v, const std::string& none);

}  // namespace tabkav
