#pragma once

#include <string>

namespace dialogue {

// A value with `significant` digits (1 to 17), trailing zeros kept so that they show how many
// digits the value holds: fixed form from 1E-03 up to the largest value whose digits before the
// point are at most `significant` ("0.5000000", "0.001234568", "-12.50000", "1234567" with 7),
// exponent form elsewhere ("1.234568E-05", "4.836833E-283", "-2.500000E+09", "1.2E+03" with 2);
// 0 is "0". Only for finite values.
std::string significantText(double v, int significant);

}  // namespace dialogue
