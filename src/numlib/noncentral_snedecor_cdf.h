#pragma once

#include "numlib/counted.h"

namespace numlib {

// Noncentral Fisher-Snedecor distribution function with N1 and N2 degrees of freedom and
// noncentrality Θ: the Poisson mixture (mean Θ/2) of incomplete beta functions
// I_X(N1/2 + j, N2/2), summed from the mode outwards. Θ = 0 gives the central value;
// y ≤ 0 gives 0. NaN for a NaN or infinite parameter, N1 or N2 not positive, Θ negative,
// or Θ/2 of 2^23 or more.
double noncentralSnedecorCdf(float y, float N1, float N2, float Theta);

Counted<double> noncentralSnedecorCdfCounted(float y, float N1, float N2, float Theta);

}  // namespace numlib
