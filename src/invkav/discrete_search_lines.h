#pragma once

#include <string>
#include <string_view>

#include "invkav/section_record.h"
#include "solvers/whole_number_search.h"

namespace invkav {

// What the lines of a section's whole-number searches write: the distribution function as
// they show it ("Fb(r/n,p)"), and why it has no value where the walk meets a value without
// one ("n es demasiado grande para la simple precisión").
struct WholeSearchTexts {
  std::string_view function;
  std::string_view noValueWhy;
};

// The line of a whole-number search without a solution pair, from the one table of outcome
// lines (search_outcome_lines.h): where the function had no value, where the walk would
// pass a limit of single precision. Empty for a pair found.
std::string wholeSearchLine(const solvers::WholeSearchResult& result, std::string_view name,
                            const solvers::WholeSearchLimits& limits, const WholeSearchTexts& texts);

// The solution pair of an integer search: "La solución es", an empty line, then one line
// per value of the pair, each made by `line` (which computes the function afresh for that
// value).
template <class Line>
ResultLines solutionPairLines(const solvers::WholeSearchResult& result, Line&& line) {
  return {"La solución es", "", line(result.value), line(result.neighbour)};
}

}  // namespace invkav
