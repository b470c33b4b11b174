#pragma once

#include <limits>
#include <string_view>

#include "catalogue/domain.h"

namespace catalogue {

// One parameter of a distribution: its symbol (in headers, legends and CSV columns), the
// prompt that asks for it, the values it can take, and what the double-precision library
// further needs of it: a whole number, and at most `largest` (beyond it the library's values
// lose digits or their cost grows without bound).
struct Parameter {
  std::string_view symbol;
  std::string_view prompt;
  Domain domain{};
  bool whole = false;
  double largest = std::numeric_limits<double>::infinity();
  // Empty lines printed after the prompt's value (the hypergeometric's three counts stand
  // together, without any).
  int emptyLines = 1;
};

// The largest whole value a discrete distribution's variable is asked for (a table's first r
// and step, a probability's bound): beyond it a double no longer holds every whole number.
inline constexpr double kLargestWholeVariable = 1e15;

// The rule for a value of a distribution's variable: `rule` with, for a discrete distribution,
// a whole value of at most kLargestWholeVariable; for a continuous one any finite value.
constexpr Parameter variableRule(Parameter rule, bool discrete) {
  rule.whole = discrete;
  rule.largest = discrete ? kLargestWholeVariable : std::numeric_limits<double>::infinity();
  return rule;
}

}  // namespace catalogue
