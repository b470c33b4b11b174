#pragma once

#include <string_view>

#include "invkav/degrees_of_freedom_search.h"
#include "invkav/section_record.h"

namespace invkav {

// What the chi-square and Student sections share: their distribution has one parameter, its
// degrees of freedom Nu.

// The result lines of the search for Nu at the value of the variable: the solution and
// its check line "es decir F( value / Nu ) = " with cdf(value, Nu), or the line that says
// why there is none, or, where no single-precision Nu gives A, the two lines that say so
// and give the neighbouring floats between which the root lies. `function` names F in
// those lines ("F(x/Nu)").
ResultLines degreesOfFreedomLines(const DegreesOfFreedomResult& result, float value, std::string_view function,
                                  double (*cdf)(float value, float Nu));

// The fractile table for Nu: its parameter line "Nu=" and one value column.
dialogue::FractileTable degreesOfFreedomTable(std::string_view title, std::string_view heading, float Nu,
                                           dialogue::TableRow (*row)(float Nu, float A));

// The prompt of the table's Nu.
extern const Prompt kDegreesOfFreedomPrompt;

}  // namespace invkav
