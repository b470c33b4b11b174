#pragma once

#include "numlib/counted.h"

namespace numlib {

// Student fractile: t with studentCdf(t, Nu) = A. For the upper probability B = max(A, 1 − A)
// the step-halving search starts at the normal fractile t0 of B with first step t0 and
// tolerance 1E−5; the sign is given back at the end. A = 0.5 gives exactly 0. Where t0 is
// 0 (A within a few single-precision steps of 0.5) the search starts at 0 with first step
// 1E−5. NaN for a NaN argument, Nu not positive, A outside (0, 1), or A so small that
// 1 − A rounds to 1 in single precision.
float studentQuantile(float Nu, float A);

Counted<float> studentQuantileCounted(float Nu, float A);

}  // namespace numlib
