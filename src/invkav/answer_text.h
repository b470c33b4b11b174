#pragma once

#include <optional>
#include <string>

#include "solvers/float_root.h"

namespace invkav {

// What the lines show of a root that a search narrowed to two neighbouring floats: the
// float whose check line they print, and its text with its true digits only.
struct ShownAnswer {
  float value = 0.0f;
  std::string text;
};

// The float below the root with its seven digits where they are true of the root and its
// check line shows A; else the float above it where that holds for it; else the answer
// the search gives (root.answer()) with as many of its digits as are true, fewer than
// seven: a float's seven digits can miss the root by one unit of the last where the
// spacing of floats is close to that unit. For a root with betweenFloats() the lines say
// instead that no float gives A.
ShownAnswer shownAnswer(const solvers::FloatRoot& root);

// The text of a fractile a table shows: the true digits of the root narrowed to floats
// (solvers::narrowQuantile from the quantile's answer); where it could not be narrowed, the
// quantile's own answer with the digits true of the interval its search leaves,
// [quantile, quantile + tolerance]. A positive root below the smallest normal float, of
// which a single holds no digits, is said to be so (dialogue::belowSingleText).
std::string fractileText(const std::optional<solvers::FloatRoot>& root, float quantile, float tolerance);

// The free-format text of a quantity the section holds in single precision (or beyond the
// single range, in double) whose exact value lies in [low, high]: its true digits.
std::string quantityText(double value, double low, double high);

}  // namespace invkav
