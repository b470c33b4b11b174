#pragma once

#include <string>

namespace grafkav {

// The picture a scale or axis label is printed with, chosen by its value:
//   v < 0.1 (0 and every negative value included)  "##.##^^^^"
//   v < 10                                          "#.##"
//   v < 100                                         "##.#"
//   otherwise                                       one "#" per digit before the point
// The digits are counted exactly (1000 has four), not through a rounded logarithm.
std::string chooseLabelPicture(float v);

}  // namespace grafkav
