#pragma once

#include "numlib/counted.h"

namespace numlib {

// Beta(a, b) fractile: x with incompleteBeta(x, a, b) = A, by the step-halving search from
// 0 with first step 0.1 and the stop test h ≤ 1E−6. The single-precision position is
// returned widened to double. A = 0 gives 0 and A = 1 the lower end of the last interval
// below 1 (0.999997). NaN for a NaN argument, a or b not positive, or A outside [0, 1].
double betaQuantile(float a, float b, float A);

Counted<double> betaQuantileCounted(float a, float b, float A);

}  // namespace numlib
