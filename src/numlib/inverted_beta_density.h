#pragma once

#include "numlib/density_constant.h"

namespace numlib {

// The density of τ·B/(1 − B) for B beta with shapes a and b: C·x^(a−1)/(x + τ)^(a+b) with
// C = τ^b·Γ(a + b)/(Γ(a)·Γ(b)), a + b formed in single precision; from its logarithm where
// a part leaves the double range.
DensityConstant invertedBetaDensityConstant(float a, float b, float tau);
double invertedBetaDensity(float x, float a, float b, float tau, const DensityConstant& C);

}  // namespace numlib
