#pragma once

#include <string>
#include <string_view>

#include "invkav/section_record.h"
#include "invkav/whole_number_search.h"

namespace invkav {

// The line shown when A is so small that the normal fractile of A, from which the integer
// searches start, has no value.
inline constexpr std::string_view kNoNormalStartLine =
    "No se puede calcular: A es tan pequeña que no existe su fractil normal.";

// The line for a search that would have to pass its limit: "No se puede resolver: n
// pasaría de 16777216 (límite de la simple precisión)." (or "bajaría de" going down).
std::string beyondLimitLine(std::string_view name, const WholeSearchResult& result, const WholeSearchLimits& limits);

// The line of an integer search without a solution pair: `noValueLine` where the function
// had no value, the limit's line where the walk would pass it. Empty for a pair found.
std::string wholeSearchLine(const WholeSearchResult& result, std::string_view name, const WholeSearchLimits& limits,
                            std::string_view noValueLine);

// The solution pair of an integer search: "La solución es", an empty line, then one line
// per value of the pair, each made by `line` (which computes the function afresh for that
// value).
template <class Line>
ResultLines solutionPairLines(const WholeSearchResult& result, Line&& line) {
  return {"La solución es", "", line(result.value), line(result.neighbour)};
}

}  // namespace invkav
