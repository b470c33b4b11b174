#pragma once

#include <string>

#include "invkav/section_record.h"
#include "solvers/fisher_n1_search.h"

namespace invkav {

// Distribution code 19: N1 for a given A, y and α = N2/N1 (every solution in the searched
// range), and the fractile table of y.
const SectionRecord& fisherSnedecorSection();

// The line shown with the result of the search for N1: why there is no solution, or, next
// to the solutions, that one more lies beyond the range ("Hay otra solución, con N1 mayor
// que 399980."); empty when the solutions are all there is to say.
std::string fisherN1Line(const solvers::FisherN1Result& result);

}  // namespace invkav
