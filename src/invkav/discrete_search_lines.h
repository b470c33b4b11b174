#pragma once

#include <string>
#include <string_view>

#include "invkav/whole_number_search.h"
#include "platform/console.h"

namespace invkav {

// The line shown when A is so small that the normal fractile of A, from which the integer
// searches start, has no value.
inline constexpr std::string_view kNoNormalStartLine =
    "No se puede calcular: A es tan pequeña que no existe su fractil normal.";

// The line for a search that would have to pass its limit: "No se puede resolver: n
// pasaría de 16777216 (límite de la simple precisión)." (or "bajaría de" going down).
std::string beyondLimitLine(std::string_view name, const WholeSearchResult& result, const WholeSearchLimits& limits);

// Prints the solution pair of an integer search: "La solución es", an empty line, then one
// line per value of the pair, each made by `line` (which computes the function afresh for
// that value and prints the line).
template <class Line>
void printSolutionPair(platform::Console& console, const WholeSearchResult& result, Line&& line) {
  console.print("La solución es");
  console.newline();
  console.newline();
  line(result.value);
  line(result.neighbour);
}

}  // namespace invkav
