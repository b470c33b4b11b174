#pragma once

#include "numlib/counted.h"

namespace numlib {

// Student fractile: t with studentCdf(t, Nu) = A. The step-halving search runs over the
// upper half, from the normal fractile t0 of the upper probability B = max(A, 1 − A) (B in
// single precision) with first step t0 and tolerance 1E−5, for F(t) = A above ½ and for
// F(−t) = A below ½ (the level A itself, not 1 − A); the sign is given back at the end.
// A = 0.5 gives exactly 0. Where t0 is 0 (A within a few single-precision steps of 0.5)
// the search starts at 0 with first step 1E−5. NaN for a NaN argument, Nu not positive, A
// outside (0, 1), and a level below ½ whose fractile lies where studentCdf keeps only an
// absolute accuracy (t² ≤ Nu) too small for its digits: levels below about 1E−9 for Nu of
// a hundred and more. Where such a level's walk ends there, misled by that accuracy, it is
// searched again from t² = Nu outwards, and a fractile beyond has its value.
float studentQuantile(float Nu, float A);

Counted<float> studentQuantileCounted(float Nu, float A);

}  // namespace numlib
