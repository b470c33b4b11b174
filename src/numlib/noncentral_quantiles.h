#pragma once

#include "numlib/counted.h"

namespace numlib {

// Noncentral chi-square fractile: y with noncentralChiSquareCdf(y, NU, Θ) = A, by the
// step-halving search from 0.001 with first step 10 and tolerance 1E−4. A level below the
// distribution function at 0.001 is searched from a start halved towards 0. NaN where the
// distribution function has no value, and for A outside (0, 1).
float noncentralChiSquareQuantile(float NU, float Theta, float A);
Counted<float> noncentralChiSquareQuantileCounted(float NU, float Theta, float A);

// Noncentral Student fractile: t with noncentralStudentCdf(t, NU, δ) = A, by the
// step-halving search with tolerance 1E−4. For NU > 2 it starts ten spread measures below
// the mean with a first step of ten spread measures; for 1 < NU ≤ 2 at −10 times the mean
// with the first step |start|; for NU ≤ 1, which has no mean, at δ − 10·(1 + |δ|) with
// first step 10·(1 + |δ|). Where that start does not lie below the fractile, positions
// further down are tried, doubling the distance, until one does. NaN where the
// distribution function has no value, and for A outside (0, 1).
float noncentralStudentQuantile(float NU, float delta, float A);
Counted<float> noncentralStudentQuantileCounted(float NU, float delta, float A);

// Noncentral Fisher-Snedecor fractile: y with noncentralSnedecorCdf(y, N1, N2, Θ) = A, by
// the step-halving search from 0.001 with first step 10 and tolerance 1E−4, started lower
// like the chi-square one where needed.
float noncentralSnedecorQuantile(float N1, float N2, float Theta, float A);
Counted<float> noncentralSnedecorQuantileCounted(float N1, float N2, float Theta, float A);

}  // namespace numlib
