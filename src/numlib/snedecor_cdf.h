#pragma once

#include "numlib/counted.h"
#include "numlib/incomplete_beta.h"

namespace numlib {

// Fisher-Snedecor distribution function with N1 numerator and N2 denominator degrees of
// freedom: the incomplete beta function at X = N1·y/(N1·y + N2) (rounded to single
// precision) with shapes N1/2 and N2/2. Where the complement W = N2/(N1·y + N2) is below
// kSmallComplement (beta_complement.h), it is 1 − I_W(N2/2, N1/2) with W in double, so
// that far tails are not lost in the rounding of X. y ≤ 0 gives 0. NaN for a NaN argument
// or N1, N2 not positive.
double snedecorCdf(float y, float N1, float N2);

Counted<double> snedecorCdfCounted(float y, float N1, float N2);

// The beta argument N1·y/(N1·y + N2), formed as N1/(y·N1 + N2)·y and rounded to single
// precision; shared with the noncentral Snedecor distribution.
float snedecorBetaArgument(float y, float N1, float N2);

// Its complement N2/(N1·y + N2), formed as N2/(y·N1 + N2) in double precision.
double snedecorComplement(float y, float N1, float N2);

// The Fisher-Snedecor distribution function with N1 and N2 fixed, prepared once for
// evaluation at many y: evaluate(prepareSnedecorCdf(N1, N2), y) gives exactly
// snedecorCdfCounted(y, N1, N2).
struct PreparedSnedecorCdf {
  float N1 = 0.0f;
  float N2 = 0.0f;
  PreparedIncompleteBeta beta;  // shapes N1/2 and N2/2
  PreparedIncompleteBeta tail;  // shapes N2/2 and N1/2, for the tail on the complement
};

PreparedSnedecorCdf prepareSnedecorCdf(float N1, float N2);

Counted<double> evaluate(const PreparedSnedecorCdf& snedecor, float y);

}  // namespace numlib
