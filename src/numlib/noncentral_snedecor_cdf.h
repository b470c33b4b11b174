#pragma once

#include "numlib/counted.h"
#include "numlib/incomplete_beta.h"
#include "numlib/poisson_mode.h"
#include "numlib/snedecor_cdf.h"

namespace numlib {

// Noncentral Fisher-Snedecor distribution function with N1 and N2 degrees of freedom and
// noncentrality Θ: the Poisson mixture (mean Θ/2) of incomplete beta functions
// I_X(N1/2 + j, N2/2), summed from the mode outwards, X = N1·y/(N1·y + N2) rounded to
// single precision. Where the complement W = N2/(N1·y + N2) is below kSmallComplement
// (beta_complement.h), the sums run at X = 1 − W with W formed in double and the central
// value at the mode taken as 1 − I_W(N2/2, N1/2 + K), so that far tails are not lost in
// the rounding of X. Θ = 0 gives the central value (snedecorCdf); y ≤ 0 gives 0. NaN for
// a NaN or infinite parameter, N1 or N2 not positive, Θ negative, or Θ/2 of 2^23 or more.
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
  float lambda = 0.0f;  // Θ/2
  bool parametersValid = false;
  PoissonMode mode{};                       // set for 0 < λ < kLargestPoissonMean
  double weight = 0.0;                      // W_K = e^(ln W_K)
  PreparedSnedecorCdf centralSnedecor;      // for Θ = 0
  PreparedIncompleteBeta central;           // shapes N1/2 + K and N2/2
  PreparedIncompleteBeta centralExchanged;  // shapes N2/2 and N1/2 + K, for the complement
};

PreparedNoncentralSnedecorCdf prepareNoncentralSnedecorCdf(float N1, float N2, float Theta);

Counted<double> evaluate(const PreparedNoncentralSnedecorCdf& snedecor, float y);

}  // namespace numlib
