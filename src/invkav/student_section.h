#pragma once

#include "invkav/search_outcome_lines.h"
#include "invkav/section_record.h"
#include "solvers/degrees_of_freedom_search.h"

namespace invkav {

// Distribution code 18: Nu for a given A and t by the step-halving search, and the
// fractile table of t.
const SectionRecord& studentSection();

// The facts the line of a search for Nu at t names: the walk, the constant level .5 at
// t = 0, the range of F between .5 and Φ(t), and why there is no start.
OutcomeFacts studentNuFacts(const solvers::DegreesOfFreedomResult& result, float t);

}  // namespace invkav
