#pragma once

#include "numlib/counted.h"
#include "numlib/incomplete_beta.h"

namespace numlib {

// Where the complement W = Nu/(t² + Nu) of the Student's beta argument lies below this
// (t² > Nu), the tail is taken from W in double precision. A single-precision
// X = t²/(t² + Nu) above ½ holds W only to 2^−25 absolute, and the tail, about a power
// Nu/2 of W, carries Nu/2 times that relative error: at Nu = 1, A = 0.97 the fractile read
// 10.57888 for 10.57891 (beta_complement.h has the same reasoning for a smaller switch).
inline constexpr double kStudentComplement = 0.5;

// Student's t distribution function with Nu degrees of freedom, through the incomplete
// beta function at X = t²/(t² + Nu) (rounded to single precision): ½ ± ½·I_X(½, Nu/2).
// Where the complement W is below kStudentComplement the tail is taken instead from W in
// double, P(|T| > |t|) = I_W(Nu/2, ½); the result is then ½·I_W(Nu/2, ½) below 0, which
// keeps its relative precision, and ½ + ½·(1 − I_W(Nu/2, ½)) above. For t² ≤ Nu the value
// below 0, ½ − ½·I_X, is good to about 1E−16 absolute: for large Nu that includes far
// tails (F(−10) at Nu = 100 is 4E−17), whose digits it does not keep.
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

// Student's distribution function at a fixed t as a function of Nu, for the calculator's
// search for the degrees of freedom: studentCdf with X = t²/(t² + Nu) in double precision.
// Close to its limit Φ(t) the function tells large Nu apart only in its seventh and later
// digits, where the rounding of X to single precision moved it by up to about 3E−9 (at
// t = 1.96 the Nu of A = 0.975 read 66253 for 66552.68). NaN as for studentCdf.
double studentCdfOfDegrees(float t, float Nu);

}  // namespace numlib
