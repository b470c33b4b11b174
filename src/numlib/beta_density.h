#pragma once

#include "numlib/density_constant.h"

namespace numlib {

// The beta density on (0;1) with shapes a and b: C·x^(a−1)·(1 − x)^(b−1) with
// C = Γ(a + b)/(Γ(a)·Γ(b)), a + b formed in single precision; from its logarithm where a
// part leaves the double range (C does for a + b beyond about 1000).
DensityConstant betaDensityConstant(float a, float b);
double betaDensity(float x, float a, float b, const DensityConstant& C);

// (a − 1)/(a + b − 2), formed (a − 1)/(b − 2 + a) and rounded to single precision: the
// mode where both shapes are above 1, the lowest point of the U where both are below 1.
float betaMode(float a, float b);

}  // namespace numlib
