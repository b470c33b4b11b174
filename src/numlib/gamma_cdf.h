#pragma once

#include "numlib/counted.h"

namespace numlib {

// Gamma distribution function with shape r and rate L at x: the regularized lower
// incomplete gamma function P(r, L·x), by its power series. L·x ≤ 0 gives 0; then r ≤ 0
// gives 1. The result is not clamped and can exceed 1 by rounding. NaN where no value can
// be formed: a NaN argument, an infinite r, or a series that still needs terms when its
// single-precision denominator has stopped growing (r beyond 2^24).
double gammaCdf(float x, float r, float L);

Counted<double> gammaCdfCounted(float x, float r, float L);

}  // namespace numlib
