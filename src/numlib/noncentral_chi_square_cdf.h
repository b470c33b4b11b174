#pragma once

#include "numlib/counted.h"
#include "numlib/gamma_cdf.h"
#include "numlib/poisson_mode.h"

namespace numlib {

// Noncentral chi-square distribution function with NU degrees of freedom and
// noncentrality Θ: the Poisson mixture (mean Θ/2) of central chi-square distribution
// functions, summed from the mode outwards. Θ = 0 gives the central value; y ≤ 0 gives 0.
// NaN for a NaN or infinite parameter, NU not positive, Θ negative, or Θ/2 of 2^23 or more
// (the single-precision mixture index could no longer count).
double noncentralChiSquareCdf(float y, float NU, float Theta);

Counted<double> noncentralChiSquareCdfCounted(float y, float NU, float Theta);

// The noncentral chi-square distribution function with NU and Θ fixed, prepared once for
// evaluation at many y (its quantile's search): the Poisson mode and its weight, the shape
// at the mode and its log-gamma are computed once.
// evaluate(prepareNoncentralChiSquareCdf(NU, Θ), y) gives exactly
// noncentralChiSquareCdfCounted(y, NU, Θ).
struct PreparedNoncentralChiSquareCdf {
  float NU = 0.0f;
  float lambda = 0.0f;  // Θ/2
  bool parametersValid = false;
  PoissonMode mode{};        // set for 0 < λ < kLargestPoissonMean
  double weight = 0.0;       // W_K = e^(ln W_K)
  float shape = 0.0f;        // NU/2 + K
  PreparedGammaCdf central;  // shape NU/2 + K (NU/2 for Θ = 0), rate 0.5
};

PreparedNoncentralChiSquareCdf prepareNoncentralChiSquareCdf(float NU, float Theta);

Counted<double> evaluate(const PreparedNoncentralChiSquareCdf& chiSquare, float y);

}  // namespace numlib
