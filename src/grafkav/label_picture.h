#pragma once

#include <string>

namespace grafkav {

// The picture a scale or axis label is printed with, chosen by its value:
//   v < 0.1 (0 and every negative value included)  "##.##^^^^"
//   v < 10                                          "#.##"
//   v < 100                                         "##.#"
//   v < 10^7                                        one "#" per digit before the point
//   otherwise                                       "##.##^^^^"
// The digits are counted exactly (1000 has four), not through a rounded logarithm. A whole
// part of eight digits or more would show digits a single does not carry (and overrun
// the cells of the label): it takes the exponent picture.
std::string chooseLabelPicture(float v);

}  // namespace grafkav
