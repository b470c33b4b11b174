#pragma once

#include "solvers/degrees_of_freedom_search.h"

namespace solvers {

// Nu with studentCdf(t, Nu) = A (trueStudentCdf), for 0 < A < 1 and any t: the step-halving search from a
// quarter of the normal-approximation estimate
//   Nu0 = 0.25 / (z2 + 1 − √((z2 + 1)² − 1 + z2/t²)),  z2 = z² in single precision,
// (z the normal fractile of A) with first step Nu0, tolerance 0.001 tested at the top of
// the loop. For t > 0 the function rises with Nu from 0.5 towards Φ(t), for t < 0 it falls
// from 0.5 towards Φ(t), so a solution exists only for A strictly between 0.5 and Φ(t);
// t = 0 gives 0.5 for every Nu. These cases give their outcome without searching:
// Constant (t = 0), OutsideRange (with Φ(t) as the limit), and NoStart where the estimate
// is not a positive number (startNearLimit where |z| ≥ |t|).
//
// When the root lies below the start, the search is run again from 0, where the function
// takes its limit 0.5, with the old start as its first step.
DegreesOfFreedomResult searchStudentNu(float A, float t);

}  // namespace solvers
