#pragma once

#include "numlib/density_constant.h"

namespace numlib {

// The density of τ·B/(1 − B) for B beta with shapes a and b: C·x^(a−1)/(x + τ)^(a+b) with
// C = τ^b·Γ(a + b)/(Γ(a)·Γ(b)), a + b formed in single precision; from its logarithm where
// a part leaves the double range.
DensityConstant invertedBetaDensityConstant(float a, float b, float tau);
double invertedBetaDensity(float x, float a, float b, float tau, const DensityConstant& C);

// The density at the mode m = (a − 1)/(b + 1)·τ (rounded to single precision), for a ≥ 1,
// worked out as m^(a−1)/(m + τ)^(a+b)·C, or by invertedBetaDensity where that has no
// positive finite value.
double invertedBetaModeDensity(float a, float b, float tau, const DensityConstant& C);

// factor·f(x)/reference, worked out as x^(a−1)/((x + τ)^(a+b)·reference)·C·factor, or as
// factor·invertedBetaDensity(x)/reference where a part or the result leaves the double
// range.
double invertedBetaRelativeDensity(float x, float a, float b, float tau, const DensityConstant& C, float reference,
                                   double factor);

}  // namespace numlib
