#pragma once

#include "numlib/counted.h"

namespace numlib {

// Binomial distribution function P(X ≤ r) for n trials with success probability p.
// r and n are real and are not rounded: between whole values the result varies
// continuously through the incomplete beta function. p = 0 or r ≥ n gives 1 (in that
// order of tests), p ≥ 1 or r < 0 gives 0. NaN arguments give NaN.
double binomialCdf(float r, float n, float p);

Counted<double> binomialCdfCounted(float r, float n, float p);

}  // namespace numlib
