#pragma once

namespace doublelib {

// The regularized incomplete gamma functions of shape a > 0 at x ≥ 0: P(a, x) and its
// complement Q(a, x), the smaller of the two formed as itself and the larger, where it is
// not Boost's own, as 1 minus the smaller (above one half, that keeps every digit).
struct GammaTails {
  double P, Q;
};

GammaTails gammaTails(double a, double x);

// x^(a−1)·e^(−x)/Γ(a), the density of the gamma distribution of shape a and rate 1.
double gammaDensity(double a, double x);

// A point y = L·x of the gamma distribution of rate L, as the rounded product y and its
// rounding error e (from a fused multiply-add).
struct GammaPoint {
  double y, e;
};

GammaPoint gammaPoint(double L, double x);

// The density, P and Q of shape a at the point y + e: the values at y moved by e times their
// derivatives, so that the rounding of L·x does not cost the digits it would cost for large
// shapes (about √a·2^−53 of P near the mean, k·√a·2^−53 of P relatively k standard
// deviations out). The density is that in y.
struct GammaValues {
  double density, P, Q;
};

GammaValues gammaValues(double a, const GammaPoint& point);

// P and Q alone at y + e.
double gammaLower(double a, const GammaPoint& point);
double gammaUpper(double a, const GammaPoint& point);

}  // namespace doublelib
