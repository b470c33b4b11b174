#pragma once

#include "numlib/counted.h"
#include "numlib/incomplete_beta.h"

namespace numlib {

// Student's t distribution function with Nu degrees of freedom, through the incomplete
// beta function at t²/(t² + Nu) (rounded to single precision). t = 0 gives exactly 0.5.
// NaN for a NaN argument or Nu not positive.
double studentCdf(float t, float Nu);

Counted<double> studentCdfCounted(float t, float Nu);

// Student's distribution function with Nu fixed, prepared once for evaluation at many t:
// evaluate(prepareStudentCdf(Nu), t) gives exactly studentCdfCounted(t, Nu).
struct PreparedStudentCdf {
  float Nu = 0.0f;
  PreparedIncompleteBeta beta;  // shapes 1/2 and Nu/2
};

PreparedStudentCdf prepareStudentCdf(float Nu);

Counted<double> evaluate(const PreparedStudentCdf& student, float t);

}  // namespace numlib
