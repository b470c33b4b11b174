#pragma once

namespace numlib {

// The fractile of λ/G, for G gamma with shape r and rate 1, whose upper tail 1 − F is q:
// 2λ over the q fractile of the chi-square with 2r degrees of freedom (2r in single
// precision, chiSquareQuantile), as λ/Q·2. NaN
// where that fractile has no value.
double invertedGammaUpperTailFractile(float r, float lambda, float q);

}  // namespace numlib
