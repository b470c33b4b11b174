#pragma once

namespace numlib {

// ln Γ(x) by Stirling's series after shifting x upwards to at least 10 (x ≤ 8) or by one
// (x > 8). The shift product is held in single precision, so results carry its rounding
// (ln Γ(0.5) = 0.5723649...). Defined for x > 0: returns NaN for x ≤ 0 and NaN, +inf for +inf.
double logGamma(float x);

// The same steps with the argument and the shift product in double precision. At every
// whole x, and at every single-precision x above 8 (where nothing is multiplied), it is
// exactly logGamma(x); elsewhere it lacks the rounding of the single-precision product
// (up to about 1E−7).
double logGammaDoubleArgument(double x);

// ln Γ of a shape of the incomplete beta and gamma functions, or of the sum of two shapes
// formed in double precision, to the accuracy of double precision: shifted up to 16 with
// the product in double, then Stirling's series to its seventh term. A tail formed as
// 1 − (a value near 1) keeps the error of this constant as its own absolute error: the
// rounding of logGamma's single-precision product (2.3E−8 for ln Γ(½)) moved the chi-square
// fractile of 0.999999 with one degree of freedom to 23.86537 (for 23.90273), and the cut
// of its series after the shift to 10 (8E−13 at ln Γ(1) = 0) the fractile of the upper
// tail 1E−7 with two degrees of freedom to 32.23617 (for 32.23619). NaN for s not above 0,
// +inf for +inf.
double logGammaOfShape(double s);

// ln Γ(b) − ln Γ(b + a) for a, b > 0: b shifted up to kRatioSeriesFrom by
// ln Γ(b) = ln Γ(b + 1) − ln b, then Stirling's series of both values with the difference
// of their leading terms through log1p: −(b − ½)·ln(1 + a/b) − a·ln(b + a) + a + …. It keeps
// an absolute accuracy of about 1E−16·(1 + a·ln b) where the two values, as large as
// b·ln b, hold their own rounding (6E−11 each at b = 33276) and, below 10, the cut of
// logGamma's series (5E−13 at ½). NaN where a or b is not positive and finite.
double logGammaRatio(double b, double a);

inline constexpr double kRatioSeriesFrom = 16.0;

}  // namespace numlib
