#pragma once

#include "numlib/counted.h"
#include "numlib/incomplete_beta.h"

namespace numlib {

// Student's t distribution function with Nu degrees of freedom, through the incomplete
// beta function at X = t²/(t² + Nu) (rounded to single precision): ½ ± ½·I_X(½, Nu/2).
// Where the complement W = Nu/(t² + Nu) is below kSmallComplement (beta_complement.h),
// the tail is taken instead from W in double, P(|T| > |t|) = I_W(Nu/2, ½), so that far
// tails are not lost in the rounding of X; the result is then ½ ± ½·(1 − I_W(Nu/2, ½)).
// t = 0 gives exactly 0.5. NaN for a NaN argument or Nu not positive.
double studentCdf(float t, float Nu);

Counted<double> studentCdfCounted(float t, float Nu);

// Student's distribution function with Nu fixed, prepared once for evaluation at many t:
// evaluate(prepareStudentCdf(Nu), t) gives exactly studentCdfCounted(t, Nu).
struct PreparedStudentCdf {
  float Nu = 0.0f;
  PreparedIncompleteBeta beta;  // shapes 1/2 and Nu/2
  PreparedIncompleteBeta tail;  // shapes Nu/2 and 1/2, for the tail on the complement
};

PreparedStudentCdf prepareStudentCdf(float Nu);

Counted<double> evaluate(const PreparedStudentCdf& student, float t);

}  // namespace numlib
