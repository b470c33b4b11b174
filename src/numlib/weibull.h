#pragma once

#include "numlib/complement_logs.h"

namespace numlib {

// The Weibull distribution with shape w > 0 and scale ß > 0, in closed form, in double
// precision: F(x/w,ß) = 1 − exp(−(x/ß)^w) for x ≥ 0. The inverse formulas are written in
// −ln(1 − A), which keeps its digits for areas too small to change 1 − A.

// F(x/w,ß).
double weibullCdf(double x, double w, double beta);

// The scale ß = x/(−ln(1 − A))^(1/w) for which F(x/w,ß) = A; +∞ where the power is 0.
double weibullScale(float A, double x, double w);

// The shape w = ln(−ln(1 − A))/ln(x/ß) for which F(x/w,ß) = A; 0 at x = ß, where F is
// 1 − 1/e for every shape.
double weibullShape(float A, double x, double beta);

// The fractile x = ß·(−ln(1 − A))^(1/w), and its logarithm ln ß + ln(−ln(1 − A))/w for
// fractiles beyond the range of normal doubles.
double weibullFractile(float A, double w, double beta);
double weibullLogFractile(float A, double w, double beta);

// The fractile whose upper tail 1 − F is q, (−ln q)^(1/w)·ß, for a q given as such.
double weibullUpperTailFractile(float q, double w, double beta);

// f(x) = w·(x/ß)^(w−1)/(ß·exp((x/ß)^w)).
double weibullDensity(float x, double w, double beta);

// The density at the mode ß·q^(1/w), q = 1 − 1/w in single precision, for w > 1:
// q^q/(ß·e^q)·w.
double weibullModeDensity(double w, double beta);

// factor·f(x)/reference, worked out as (x/ß)^(w−1)/(exp((x/ß)^w)·ß·reference)·w·factor.
double weibullRelativeDensity(float x, double w, double beta, float reference, double factor);

// The mean ß·Γ(1 + 1/w) and the deviation ß·√(Γ(1 + 2/w) − Γ(1 + 1/w)²), with the
// arguments of Γ rounded to single precision. Where Γ leaves the double range each is known
// by its logarithm instead; a variance that rounding makes negative (w so large that both
// Γ values are 1 to working precision) is a deviation of 0. For a shape of 10 or more the
// variance is taken from the series of ln Γ(1 + e) at e = 1/w and 2/w, as the difference
// itself lies far below the noise of the single-precision log-gamma.
struct WeibullMoments {
  double mean = 0;  // not finite where it leaves the double range: then logMean holds it
  double logMean = 0;
  double deviation = 0;     // when deviationByLog is false
  double logDeviation = 0;  // when deviationByLog is true
  bool deviationByLog = false;
};

WeibullMoments weibullMoments(float w, float beta);

}  // namespace numlib
