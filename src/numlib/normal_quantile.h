#pragma once

#include "numlib/counted.h"

namespace numlib {

// Standard normal fractile: z with Φ(z) = A, by the step-halving search from −8 with first
// step 1, tolerance 1E−6 and single-precision differences. The result is a multiple of
// 2^−20 just below the fractile (0.5 gives −2^−20; 1 gives 8). NaN where no value exists:
// A NaN, A ≤ 0, A > 1, and A at or below Φ(−8) ≈ 6.2·10^−16, the smallest value Φ takes
// above 0.
float normalQuantile(float A);

// The same, with the number of evaluations of Φ.
Counted<float> normalQuantileCounted(float A);

}  // namespace numlib
