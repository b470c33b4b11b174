#pragma once

#include <optional>
#include <string>

namespace dialogue {

// A positive value held as its natural logarithm L (one beyond the doubles, e^L), in exponent
// form with up to `significant` digits: those that stay true, since the logarithm carries a
// few roundings of itself (4·2^−52 of it), which move the value by as much relatively
// ("4.023873E+2567" for L = ln Γ(1001); fewer digits for a larger L). Nothing where not even
// the leading digit is known.
std::optional<std::string> textFromLogarithm(double L, int significant);

}  // namespace dialogue
