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

// The gamma distribution function with r and L fixed, prepared once for evaluation at many
// x (the chi-square searches): ln Γ(r) is computed once. evaluate(prepareGammaCdf(r, L), x)
// gives exactly gammaCdfCounted(x, r, L).
struct PreparedGammaCdf {
  float r = 0.0f;
  float L = 0.0f;
  double logGammaR = 0.0;  // ln Γ(r) where the series is used (r positive and finite)
};

PreparedGammaCdf prepareGammaCdf(float r, float L);

Counted<double> evaluate(const PreparedGammaCdf& gamma, float x);

}  // namespace numlib
