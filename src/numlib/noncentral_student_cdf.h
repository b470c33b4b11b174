#pragma once

#include "numlib/counted.h"
#include "numlib/incomplete_beta.h"
#include "numlib/poisson_mode.h"
#include "numlib/student_cdf.h"

namespace numlib {

// Noncentral Student distribution function: P(T ≤ t) for T = (Z + δ)/√(χ²_NU/NU). For
// t ≥ 0 it is Φ(−δ) plus half the sum over j of the Poisson weights of mean δ²/2 times
// I_x(j + 1/2, NU/2), plus the matching half-integer weights (signed like δ) times
// I_x(j + 1, NU/2), with x = t²/(t² + NU); both sums run from the mode outwards. For t < 0,
// F(t; NU, δ) = 1 − F(−t; NU, −δ). t = 0 gives Φ(−δ) and δ = 0 gives studentCdf(t, NU).
// The incomplete beta functions are evaluated at the double x, or through their complement
// at the double 1 − x where x > 0.5, with log-gamma constants and weights to the precision
// of the C library: a few 1E−14 absolute. Where that gives less than 1E−3 the value is
// taken from the integral E[Φ(t·S − δ)] (noncentralStudentLowerTail), to about 1E−13
// relative however far the lower tail; the upper tail is 1 − F to a few 1E−14. From
// δ²/2 = 2^23 on, where the mixtures' single-precision indices could no longer count, the
// whole value comes from the integral (for NU from 0.1 up to 1E12). NaN for a NaN or
// infinite parameter, NU not positive, and beyond those limits.
double noncentralStudentCdf(float t, float NU, float delta);

Counted<double> noncentralStudentCdfCounted(float t, float NU, float delta);

// The noncentral Student distribution function with NU and δ fixed, prepared once for
// evaluation at many t (its quantile's search): Φ(∓δ), the Poisson mode and both weights
// at the mode, and the incomplete beta functions at the mode's shapes (both ways round)
// with their log-gamma values are computed once.
// evaluate(prepareNoncentralStudentCdf(NU, δ), t) gives exactly
// noncentralStudentCdfCounted(t, NU, δ).
struct PreparedNoncentralStudentCdf {
  // What differs between t > 0 (the sums for δ) and t < 0 (the sums for −δ at −t).
  struct Side {
    double base = 0.0;  // Φ(−δ) for the δ of the side
    double sign = 0.0;  // the sign of that δ
  };

  float NU = 0.0f;
  float delta = 0.0f;
  bool parametersValid = false;
  PreparedStudentCdf central;  // for δ = 0
  Side positive;
  Side negative;
  float lambda = 0.0f;                    // δ²/2, for the mode
  double exactLambda = 0.0;               // δ²/2 in double, for the weights
  PoissonMode mode{};                     // set for 0 < λ < kLargestPoissonMean
  double poissonWeight = 0.0;             // e^(−λ)·λ^K/K!
  double halfIntegerWeight = 0.0;         // e^(−λ)·λ^(K+1/2)/Γ(K + 3/2)
  PreparedIncompleteBeta first;           // shapes K + 1/2 (1/2 for λ = 0) and NU/2
  PreparedIncompleteBeta firstExchanged;  // the same shapes exchanged
  PreparedIncompleteBeta second;          // shapes K + 1 and NU/2
  PreparedIncompleteBeta secondExchanged;
};

PreparedNoncentralStudentCdf prepareNoncentralStudentCdf(float NU, float delta);

Counted<double> evaluate(const PreparedNoncentralStudentCdf& student, float t);

}  // namespace numlib
