#pragma once

#include <string>

namespace dialogue {

// The shortest decimal text that gives back this single-precision value, in the layout of
// the free format without its blanks: no 0 before the point, an exponent as E and its sign
// and two digits (".99999994", "1", "3.6720604E-07"). Unlike the free format's seven
// digits it tells neighbouring floats apart.
std::string floatDigitsText(float v);

}  // namespace dialogue
