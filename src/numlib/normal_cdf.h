#pragma once

#include "numlib/counted.h"

namespace numlib {

// Below this position normalCdf is the lower tail ½·erfc(−z/√2), which keeps its relative
// precision; at and above it the Taylor series, whose absolute accuracy (about 1E−16) is
// relative accuracy only where Φ is not small (Φ(−5) ≈ 2.9E−7).
inline constexpr float kNormalLowerTail = -5.0f;

// Standard normal distribution function Φ(z) by the Taylor series of the integral of the
// density in z² (formed exactly), and in the lower tail below kNormalLowerTail from the
// complementary error function; exactly 0 below −8 and exactly 1 above 8 (±8 themselves are
// not the limits). Rounding that would take the series' value past 1 is clamped. NaN gives
// NaN.
double normalCdf(float z);

// The same, with the number of series terms (1 for the lower tail).
Counted<double> normalCdfCounted(float z);

}  // namespace numlib
