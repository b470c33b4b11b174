#pragma once

#include <string>
#include <string_view>

#include "numlib/search_outcome.h"

namespace invkav {

// What the line of a search that gave no value names, besides the letter sought and the
// distribution function.
struct OutcomeFacts {
  // A walk that met no crossing: where it began and ended, and whether the function stayed
  // above A there. OutOfRange: walkEnd is the end of the searched range.
  float walkStart = 0.0f;
  float walkEnd = 0.0f;
  bool stayedAbove = false;
  // Constant: the function and its one value ("F(0/Nu) = .5"), and whether A is that value.
  std::string constant{};
  bool levelIsConstant = false;
  // OutsideRange: the two ends of the function's range (".5", "Φ(t) = .8413448").
  std::string rangeLow{};
  std::string rangeHigh{};
  // NoStart: why there is no start, where the estimate itself has a value.
  std::string noStartWhy{};
};

// The one table of the lines that say why a search for a parameter gave no value: `name`
// is the letter sought ("Nu", "N1"), `function` the distribution function as the check
// line writes it ("F(x/Nu)"). Empty for Found.
std::string outcomeLine(numlib::SearchOutcome outcome, const OutcomeFacts& facts, std::string_view name,
                        std::string_view function);

}  // namespace invkav
