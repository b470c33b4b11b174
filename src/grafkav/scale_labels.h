#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grafkav {

// The texts of the labels under a row of scale marks, in order. Each is its value through
// its label picture (chooseLabelPicture). Where two neighbouring labels would show the
// same number, so that the marks cannot be told apart (a range narrow for its place, as
// 999.9958 to 1000.0015 all showing as 1000), every label of the row shows its value with
// the same number of decimals instead, the fewest that tell neighbours apart, with a 0
// before the point below 1: as many as the values carry (seven significant digits) and
// the labels' cells hold (nine characters, so that one blank stays between labels ten
// columns apart). Where no such number of decimals tells every neighbour apart, the texts
// that tell the most apart are kept, the pictures themselves where none does better (a
// range of 1E-35 around -1E-30 has labels of -1.00E-30 alike, but not of 0.0000000).
std::vector<std::string> scaleLabelTexts(const std::vector<double>& values);

// The significant digits a fixed text shows: every digit from the first that is not 0
// ("0.0250" has 3).
int significantDigits(std::string_view text);

// The widest label a scale row holds.
inline constexpr std::size_t kWidestScaleLabel = 9;

}  // namespace grafkav
