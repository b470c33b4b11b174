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
// formed in double precision. Half-whole shapes up to 8 take logGamma itself, whose rounded
// shift product is part of the stated values resting on them (the Student and chi-square
// shapes ½, 1½, …); every other shape takes logGammaDoubleArgument. A tail formed as
// 1 − (a value near 1) keeps the error of this constant as its own absolute error, so the
// 1E−7 of a rounded product would swamp the small tails of fractional shapes.
double logGammaOfShape(double s);

}  // namespace numlib
