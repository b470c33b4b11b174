#pragma once

#include "numlib/counted.h"

namespace numlib {

// Noncentral Student distribution function: P(T ≤ t) for T = (Z + δ)/√(χ²_NU/NU). For
// t ≥ 0 it is Φ(−δ) plus half the sum over j of the Poisson weights of mean δ²/2 times
// I_x(j + 1/2, NU/2), plus the matching half-integer weights (signed like δ) times
// I_x(j + 1, NU/2), with x = t²/(t² + NU); both sums run from the mode outwards. For t < 0,
// F(t; NU, δ) = 1 − F(−t; NU, −δ). t = 0 gives Φ(−δ) and δ = 0 gives studentCdf(t, NU).
// NaN for a NaN or infinite parameter, NU not positive, or δ²/2 of 2^23 or more.
double noncentralStudentCdf(float t, float NU, float delta);

Counted<double> noncentralStudentCdfCounted(float t, float NU, float delta);

}  // namespace numlib
