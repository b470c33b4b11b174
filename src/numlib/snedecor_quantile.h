#pragma once

#include "numlib/counted.h"

namespace numlib {

// Fisher-Snedecor fractile: y with snedecorCdf(y, N1, N2) = A, by the step-halving search
// from 0.01 with first step 10 and tolerance 1E−4. A level below the distribution function
// at 0.01 is searched from a start halved towards 0 until it lies below the fractile.
// NaN for a NaN argument, N1 or N2 not positive, or A outside (0, 1).
float snedecorQuantile(float N1, float N2, float A);

Counted<float> snedecorQuantileCounted(float N1, float N2, float A);

}  // namespace numlib
