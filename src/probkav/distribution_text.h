#pragma once

#include <string>
#include <string_view>

#include "catalogue/distribution.h"

namespace probkav {

// A text about a distribution with its catalogue symbols in it: "{v}" becomes the letter of
// its variable and "{1}", "{2}", "{3}" the symbols of its parameters in the catalogue's order
// ("{1}·{2} ≥ 5" is "n·p ≥ 5" for the binomial), so that no text writes a symbol again.
std::string withSymbols(std::string_view text, const catalogue::Distribution& distribution);

}  // namespace probkav
