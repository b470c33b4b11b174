#pragma once

#include "numlib/counted.h"
#include "numlib/incomplete_beta.h"

namespace numlib {

// Binomial distribution function P(X ≤ r) for n trials with success probability p.
// r and n are real and are not rounded: between whole values the result varies
// continuously through the incomplete beta function. p = 0 or r ≥ n gives 1 (in that
// order of tests), p ≥ 1 or r < 0 gives 0. NaN arguments and p < 0 give NaN.
double binomialCdf(float r, float n, float p);

Counted<double> binomialCdfCounted(float r, float n, float p);

// The binomial distribution function with r and n fixed, prepared once for evaluation at
// many p (a search for the success probability): the incomplete beta function with shapes
// r + 1 and n − r is prepared once. evaluate(prepareBinomialCdf(r, n), p) gives exactly
// binomialCdfCounted(r, n, p).
struct PreparedBinomialCdf {
  float r = 0.0f;
  float n = 0.0f;
  PreparedIncompleteBeta beta;  // shapes r + 1 and n − r
};

PreparedBinomialCdf prepareBinomialCdf(float r, float n);

Counted<double> evaluate(const PreparedBinomialCdf& binomial, float p);

}  // namespace numlib
