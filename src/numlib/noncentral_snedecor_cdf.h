#pragma once

#include "numlib/counted.h"
#include "numlib/incomplete_beta.h"
#include "numlib/poisson_mode.h"

namespace numlib {

// Noncentral Fisher-Snedecor distribution function with N1 and N2 degrees of freedom and
// noncentrality Θ: the Poisson mixture (mean Θ/2) of incomplete beta functions
// I_X(N1/2 + j, N2/2), summed from the mode outwards. Θ = 0 gives the central value;
// y ≤ 0 gives 0. NaN for a NaN or infinite parameter, N1 or N2 not positive, Θ negative,
// or Θ/2 of 2^23 or more.
double noncentralSnedecorCdf(float y, float N1, float N2, float Theta);

Counted<double> noncentralSnedecorCdfCounted(float y, float N1, float N2, float Theta);

// The noncentral Fisher-Snedecor distribution function with N1, N2 and Θ fixed, prepared
// once for evaluation at many y (its quantile's search): the Poisson mode and its weight
// and the incomplete beta function at the mode's shapes, with their log-gamma values, are
// computed once. evaluate(prepareNoncentralSnedecorCdf(N1, N2, Θ), y) gives exactly
// noncentralSnedecorCdfCounted(y, N1, N2, Θ).
struct PreparedNoncentralSnedecorCdf {
  float N1 = 0.0f;
  float N2 = 0.0f;
  float lambda = 0.0f;             // Θ/2
  bool parametersValid = false;
  PoissonMode mode{};              // set for 0 < λ < kLargestPoissonMean
  double weight = 0.0;             // W_K = e^(ln W_K)
  PreparedIncompleteBeta central;  // shapes N1/2 + K (N1/2 for Θ = 0) and N2/2
};

PreparedNoncentralSnedecorCdf prepareNoncentralSnedecorCdf(float N1, float N2, float Theta);

Counted<double> evaluate(const PreparedNoncentralSnedecorCdf& snedecor, float y);

}  // namespace numlib
