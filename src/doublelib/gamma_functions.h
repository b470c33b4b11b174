#pragma once

namespace doublelib {

// Boost's incomplete gamma functions choose, for x > 1000 and a < x + 50, the asymptotic
// series in 1/x, which takes about 8·√x terms where a is near x and stops at its limit of
// 10^6 terms with the sum it has: the seventh digit goes near x = 4E10 (P(1E12, 1E12) came
// out 0.6586553 for 0.5000001), the first digit near 1E12, and a value costs milliseconds
// from x = 1E9 on. For large shapes Temme's uniform expansion, which Boost has but reaches
// only where a > x + 50, is good to about 1E−13 relative over the whole range where the
// values are normal doubles (checked against R's pgamma for shapes of 3E3 to 1E15 from −38
// to +38 standard deviations) and costs a hundred nanoseconds, where Boost's series cost
// microseconds from shapes of 1E4 on: from this shape on it gives P and Q (and the density).
inline constexpr double kTemmeFromShape = 1e4;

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
