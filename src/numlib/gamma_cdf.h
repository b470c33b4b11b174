#pragma once

#include "numlib/counted.h"

namespace numlib {

// Gamma distribution function with shape r and rate L at x: the regularized lower
// incomplete gamma function P(r, L·x), by its power series. L·x ≤ 0 gives 0; then r ≤ 0
// gives 1. The series' denominator advances in double precision and ln Γ(r) is
// logGammaOfShape(r): for whole and half-whole r below 2^23 these are the steps of a
// single-precision denominator. Rounding that would take the result past 1 is clamped.
// NaN where no value can be formed: a NaN argument, an infinite r, or r above
// kLargestShape where the series does not pass 1E25 (the value 1) within
// kTermsBeyondLargestShape terms.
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
