#pragma once

#include "numlib/counted.h"
#include "numlib/single_precision_limits.h"

namespace numlib {

// Regularized incomplete beta function I_x(a, b) by its power series: directly for
// x ≤ 0.5, through I_x(a, b) = 1 − I_(1−x)(b, a) above. x ≤ 0 gives 0, x ≥ 1 gives 1.
// The sum a + b and the running counters of the series are held in double precision, and
// the log-beta constant is formed from logGammaOfShape, in double precision: for whole and
// half-whole shapes (a + b below 2^23) the counters take exactly the steps of
// single-precision counters, and for every other shape they keep the complementary branch
// free of the 1E−6 that a rounded a + b or a rounded counter would put into
// 1 − (a value near 1). Returns NaN where no value can
// be formed: a NaN argument, a or b not positive or infinite, or a + b above kLargestShape
// where the series does not show the limit 1 (or 0) itself.
double incompleteBeta(float x, float a, float b);

// The same, with the number of series terms it took.
Counted<double> incompleteBetaCounted(float x, float a, float b);

// The same series with its argument in double precision, for the distribution functions
// that form a small complementary argument in double and must not round it to single
// precision. At a single-precision x it gives exactly
// incompleteBetaCounted(x, a, b).
Counted<double> incompleteBetaDoubleArgument(double x, float a, float b);

// The incomplete beta function with its shapes fixed, for evaluation at many x (the
// searches of the quantiles): what depends only on a and b, the log-beta constant
// ln Γ(a) + ln Γ(b) − ln Γ(a + b) and the logarithms of a and b, is computed once by
// prepareIncompleteBeta. evaluate(prepareIncompleteBeta(a, b), x) gives exactly the value
// and the term count of incompleteBetaCounted(x, a, b).
struct PreparedIncompleteBeta {
  float a = 0.0f;
  float b = 0.0f;
  double sum = 0.0;        // a + b, exact in double precision
  double logGammaA = 0.0;  // logGammaOfShape of a, b and a + b: also used by the noncentral sums
  double logGammaB = 0.0;
  double logGammaSum = 0.0;
  double logBeta = 0.0;  // ln Γ(a) + ln Γ(b) − ln Γ(a + b), through logGammaRatio
  double logA = 0.0;
  double logB = 0.0;
  bool shapesValid = false;  // a and b positive and finite
};

PreparedIncompleteBeta prepareIncompleteBeta(float a, float b);

// The same function with the shapes exchanged, I_x(b, a), built from the values already
// prepared (no further log-gamma).
PreparedIncompleteBeta exchangeShapes(const PreparedIncompleteBeta& beta);

Counted<double> evaluate(const PreparedIncompleteBeta& beta, float x);

// The prepared form of incompleteBetaDoubleArgument: gives exactly its value and term count.
Counted<double> evaluateDoubleArgument(const PreparedIncompleteBeta& beta, double x);

}  // namespace numlib
