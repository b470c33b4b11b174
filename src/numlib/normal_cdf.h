#pragma once

#include "numlib/counted.h"

namespace numlib {

// Standard normal distribution function Φ(z) by the Taylor series of the integral of the
// density; exactly 0 below −8 and exactly 1 above 8 (±8 themselves go through the series).
// Rounding that would take the series' value outside [0, 1] is clamped. NaN gives NaN.
double normalCdf(float z);

Counted<double> normalCdfCounted(float z);

}  // namespace numlib
