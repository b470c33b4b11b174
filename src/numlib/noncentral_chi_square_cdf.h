#pragma once

#include "numlib/counted.h"

namespace numlib {

// Noncentral chi-square distribution function with NU degrees of freedom and
// noncentrality Θ: the Poisson mixture (mean Θ/2) of central chi-square distribution
// functions, summed from the mode outwards. Θ = 0 gives the central value; y ≤ 0 gives 0.
// NaN for a NaN or infinite parameter, NU not positive, Θ negative, or Θ/2 of 2^23 or more
// (the single-precision mixture index could no longer count).
double noncentralChiSquareCdf(float y, float NU, float Theta);

Counted<double> noncentralChiSquareCdfCounted(float y, float NU, float Theta);

}  // namespace numlib
