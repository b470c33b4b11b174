#pragma once

#include "numlib/counted.h"

namespace numlib {

// Chi-square fractile: x with gammaCdf(x, Nu/2, 0.5) = A, from the Wilson–Hilferty value
// x0 refined by the step-halving search (start x0/2, first step x0/2, tolerance 1E−5), for
// every Nu: the Wilson–Hilferty value itself is off in its fourth digit at 120 degrees of
// freedom (83.829 for 83.852 at 0.005). Where x0 is not positive, or so small that the walk
// from x0/2 could not reach the fractile in a sensible number of steps, the search starts
// from half of 2·(A·Γ(Nu/2 + 1))^(2/Nu), a value that never lies above the fractile, with
// the tolerance 1E−5 or 2^−20 of that start where smaller (such fractiles lie near 0).
// Beyond 2^25 degrees of freedom, where gammaCdf has no value (Nu/2 above kLargestShape),
// it is the Wilson–Hilferty value itself, which there is the fractile to single precision.
// NaN for a NaN argument, Nu ≤ 0 or infinite, and A outside (0, 1).
float chiSquareQuantile(float Nu, float A);

Counted<float> chiSquareQuantileCounted(float Nu, float A);

// The chi-square fractile of the upper tail Q: x with 1 − gammaCdf(x, Nu/2, 0.5) = Q, by the
// same search with the level 1 − Q formed in double precision. In single precision 1 − Q
// loses the digits of a small tail (1 − 1E−6 is 0.99999899, a tail of 1.0133E−6). The
// search starts as chiSquareQuantile's does at the level 1 − Q rounded to single precision
// (or at −z of Q where that rounds to 1). The tail is 1 − gammaCdf, whose absolute
// accuracy near 1 (about 1E−15) bounds the relative accuracy of small tails. NaN as for
// chiSquareQuantile, with Q outside (0, 1).
float chiSquareUpperQuantile(float Nu, float Q);

Counted<float> chiSquareUpperQuantileCounted(float Nu, float Q);

}  // namespace numlib
