#pragma once

#include "numlib/density_constant.h"

namespace numlib {

// The Fisher-Snedecor density with N1 and N2 degrees of freedom:
// C·x^(N1/2 − 1)/(N2/N1 + x)^(N1/2 + N2/2) with C = (N2/N1)^(N2/2)·Γ(N1/2 + N2/2)/
// (Γ(N1/2)·Γ(N2/2)), the halves formed in single precision; from its logarithm where a
// part leaves the double range (denominators of 300 and more and numerators of 1000 do).
DensityConstant snedecorDensityConstant(float N1, float N2);
double snedecorDensity(float x, float N1, float N2, const DensityConstant& C);

// The mode (N1 − 2)/((N2 + 2)·N1)·N2, for N1 ≥ 2, rounded to single precision.
float snedecorMode(float N1, float N2);

}  // namespace numlib
