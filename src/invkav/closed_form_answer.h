#pragma once

#include <functional>
#include <string_view>

#include "invkav/section_record.h"

namespace invkav {

// The result lines of a parameter solved in closed form, weighed against its check line.
// `value` is the formula's answer as the section holds it (singleOrWide), `F` the function
// of the check line at a single-precision value of the parameter, and `solution` builds the
// section's own lines for an answer. Where the value is held by a float, solvers::singleAnswer
// (solvers/check_line_agreement.h) decides: the section's lines for the value itself where its
// check line agrees with A (the screen unchanged) or for a neighbouring float that agrees,
// and otherwise the two lines that no single-precision value gives A, with `name` and
// `function` as the section writes them ("Θ", "F(x/Θ,ß)"). A value outside the single
// range keeps the section's lines.
ResultLines closedFormLines(double value, const std::function<double(float)>& F, float A, std::string_view name,
                            std::string_view function, const std::function<ResultLines(double)>& solution);

}  // namespace invkav
