#pragma once

namespace numlib {

// P(T ≤ t) for the noncentral Student variable T = (Z + δ)/S, S = √(χ²_NU/NU), as the
// integral E[Φ(t·S − δ)] over the distribution of S, with relative precision (about
// 1E−13) however small the value: every part of the integrand is positive, so a far lower
// tail keeps its digits where the Poisson mixtures of the distribution function would
// cancel. In ln s the integrand is smooth and falls on both sides of its one peak; the
// trapezoidal rule on a step of a fraction of the peak's width, summed outwards from the
// peak until the terms are negligible, converges geometrically. Values below about 1E−300
// underflow to 0. NU > 0 and t, δ finite; NaN where the sum does not end within 100000
// steps (NU below about 0.004, whose S has its mass spread over thousands of units of ln s).
double noncentralStudentLowerTail(double t, double NU, double delta);

// The upper tail P(T > t) is the lower tail of −T, whose noncentrality is −δ:
// noncentralStudentLowerTail(−t, NU, −δ).

// The same sum with the step set by the peak's width alone, for a lower tail known to be the
// smaller one (at most ½): there Φ(t·s − δ) is in its own tail at the weight's peak, and its
// steep side sets the peak's width. (Where the lower tail is near 1, the peak can lie on the
// plateau Φ ≈ 1 and miss the steep rise within 1/|δ| at its edge, so the step above is at most
// 0.5/(1 + |δ|), which for |δ| of thousands takes the sum past its 100000 steps.)
double noncentralStudentSmallerTail(double t, double NU, double delta);

// The density of T at t, E[S·φ(t·S − δ)], by the same sum over ln s with the same precision.
double noncentralStudentDensity(double t, double NU, double delta);

}  // namespace numlib
