#pragma once

#include "solvers/degrees_of_freedom_search.h"

namespace solvers {

// Nu with F(x/Nu) = A, for 0 < A < 1 and x > 0: the step-halving search from a quarter
// of Fisher's estimate Nu0 = ((2·√(x/2) − z)² + 1)/2 (z the normal fractile of A) with
// first step Nu0, tolerance 0.001 tested at the top of the loop. The answer is the last
// point before the change of sign, so F there is A or slightly above it.
//
// When the root lies below that start (a small x with a large A), the search is run again
// from 0, where F is 1, with the old start as its first step. A level below the reach of
// the normal fractile uses z = −8 for the estimate only.
DegreesOfFreedomResult searchChiSquareNu(float A, float x);

}  // namespace solvers
