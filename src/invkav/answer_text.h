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

// A quantity the lines show of a root divided by a number (in double: a float holds it, or
// the double beyond the single range) and its text.
struct ShownQuantity {
  double value = 0.0;
  std::string text;
};

// The root divided by `divisor`, which lies in [low, high]/divisor: the quotient of the float
// below the root with its seven digits where they are true of it, else that of the float
// above; else the quotient of the search's answer (root.answer()) with its true digits.
ShownQuantity shownQuotient(const solvers::FloatRoot& root, double divisor);

}  // namespace invkav
