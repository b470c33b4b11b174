#pragma once

#include "catalogue/domain.h"
#include "invkav/section_record.h"

namespace invkav {

// The prompts for the value of the variable at which a solve dialogue weighs A: x on the
// positive half-line (gamma, Weibull, Pareto, chi-square) or on the whole line (Gumbel).
inline constexpr Prompt kPositiveXPrompt = {.text = "Valor de la variable x = ", .accepts = catalogue::kPositive};
inline constexpr Prompt kAnyXPrompt = {.text = kPositiveXPrompt.text};

}  // namespace invkav
