#pragma once

#include <string>
#include <string_view>

#include "invkav/search_outcome_lines.h"
#include "invkav/section_record.h"
#include "solvers/degrees_of_freedom_search.h"

namespace invkav {

// What the chi-square and Student sections share: their distribution has one parameter, its
// degrees of freedom Nu.

// The facts a search for Nu found, as the line of an outcome without a value names them:
// the walk, and whether A is the constant level. A section adds its own (the Student's
// limit Φ(t)).
OutcomeFacts degreesOfFreedomFacts(const solvers::DegreesOfFreedomResult& result);

// The line that says why the search gave no value; empty for a result with a value.
// `function` is the distribution function as the check line writes it ("F(x/Nu)").
std::string degreesOfFreedomLine(const solvers::DegreesOfFreedomResult& result, const OutcomeFacts& facts,
                                 std::string_view function);

// The result lines of the search for Nu at the value of the variable: the solution and
// its check line "es decir F( value / Nu ) = " with cdf(value, Nu), or the line that says
// why there is none, or, where no single-precision Nu gives A, the two lines that say so
// and give the neighbouring floats between which the root lies. `function` names F in
// those lines ("F(x/Nu)").
ResultLines degreesOfFreedomLines(const solvers::DegreesOfFreedomResult& result, const OutcomeFacts& facts, float value,
                                  std::string_view function, double (*cdf)(float value, float Nu));

// The fractile table for Nu: its parameter line "Nu=" and one value column.
dialogue::FractileTable degreesOfFreedomTable(std::string_view heading, float Nu,
                                              dialogue::TableRow (*row)(float Nu, float A));

}  // namespace invkav
