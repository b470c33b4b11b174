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

}  // namespace catalogue
