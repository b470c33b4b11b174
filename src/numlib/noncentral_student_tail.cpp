#include "numlib/noncentral_student_tail.h"

#include <algorithm>
#include <cmath>

#include "numlib/normal_log_cdf.h"

namespace numlib {

namespace {

constexpr double kLogSqrtTwoPi = 0.91893853320467274178;
constexpr int kMostSteps = 100000;

// φ(z)/Φ(z), kept finite far into the lower tail.
double phiRatio(double z) {
  if (z > -30.0) {
    const double phi = std::exp(-0.5 * z * z - kLogSqrtTwoPi);
    return phi / erfcNormalCdf(z);
  }
  // Φ(z) = φ(z)/|z|·farTailSeries(z) for z ≤ −30.
  return -z / farTailSeries(z);
}

// e^(2x) − 1 − 2x, without the cancellation of its terms near x = 0.
double quadraticPart(double x) {
  if (std::fabs(x) > 0.05) return std::expm1(2.0 * x) - 2.0 * x;
  double term = 2.0 * x * x;
  double sum = term;
  for (int k = 3; k < 14; ++k) {
    term *= 2.0 * x / k;
    sum += term;
  }
  return sum;
}

// ln Γ(a) − ((a − ½)·ln a − a + ½·ln 2π), by Stirling's series from a = 10 on.
double stirlingRemainder(double a) {
  if (a < 10.0) return std::lgamma(a) - ((a - 0.5) * std::log(a) - a + kLogSqrtTwoPi);
  const double w = 1.0 / (a * a);
  return (1.0 / 12.0 - w * (1.0 / 360.0 - w * (1.0 / 1260.0 - w / 1680.0))) / a;
}

// What is integrated against the density of S: Φ(t·s − δ), or s·φ(t·s − δ).
enum class Kind { LowerTail, Density };

template <Kind kind>
struct Integrand {
  double t, NU, delta, logConstant;

  // ln of Φ(t·s − δ)·g(s)·s (or s·φ(t·s − δ)·g(s)·s) at s = e^x, g the density of S:
  // ln 2 + a·ln a − ln Γ(a) + 2a·x − a·e^(2x) with a = NU/2, formed so that no large terms
  // cancel however large NU.
  double logValue(double x) const {
    const double s = std::exp(x);
    if constexpr (kind == Kind::LowerTail) {
      return logNormalCdf(t * s - delta) + logConstant - 0.5 * NU * quadraticPart(x);
    } else {
      const double z = t * s - delta;
      return x - 0.5 * z * z - kLogSqrtTwoPi + logConstant - 0.5 * NU * quadraticPart(x);
    }
  }
};

// The slope and curvature of ln of the integrand in x.
struct Slope {
  double slope, curvature;
};

template <Kind kind>
Slope slopeAt(double x, double t, double NU, double delta) {
  const double s = std::exp(x);
  const double z = t * s - delta;
  if constexpr (kind == Kind::LowerTail) {
    const double r = phiRatio(z);
    return Slope{t * s * r - NU * std::expm1(2.0 * x), t * s * r - t * t * s * s * r * (z + r) - 2.0 * NU * s * s};
  } else {
    return Slope{1.0 - z * t * s - NU * std::expm1(2.0 * x), -t * s * (t * s + z) - 2.0 * NU * s * s};
  }
}

// ∫ over x of the integrand: its peak found first, then the trapezoidal sum outwards.
template <Kind kind>
double integral(double t, double NU, double delta, bool stepWithinDelta) {
  // g(s)·s = 2·a^a/Γ(a)·s^(2a)·e^(−a·s²), a = NU/2.
  const double a = 0.5 * NU;
  const Integrand<kind> f{t, NU, delta, std::log(2.0) + 0.5 * std::log(a) - kLogSqrtTwoPi - stirlingRemainder(a)};

  // The peak of ln f: its slope falls through 0 once. The slope's sign brackets the peak,
  // and Newton's steps that stay inside the bracket shrink it, bisection otherwise.
  const auto slope = [t, NU, delta](double x) { return slopeAt<kind>(x, t, NU, delta); };
  const bool rising = slope(0.0).slope > 0.0;
  const double outwards = rising ? 1.0 : -1.0;
  double inner = 0.0;
  double outer = outwards;
  for (double step = 1.0; std::fabs(outer) < 1000.0 && (slope(outer).slope > 0.0) == rising; step *= 2.0) {
    inner = outer;
    outer += outwards * step;
  }
  double lo = std::min(inner, outer);
  double hi = std::max(inner, outer);
  double x = 0.5 * (lo + hi);
  for (int i = 0; i < 200 && hi - lo > 1e-9; ++i) {
    const Slope d = slope(x);
    if (d.slope > 0.0)
      lo = x;
    else
      hi = x;
    const double newton = d.curvature < 0.0 ? x - d.slope / d.curvature : NAN;
    const double next = newton > lo && newton < hi ? newton : 0.5 * (lo + hi);
    if (std::fabs(next - x) < 1e-7) break;
    x = next;
  }
  Slope d = slope(x);
  const double width = d.curvature < 0.0 ? 1.0 / std::sqrt(-d.curvature) : 0.05;
  double h = std::min(width / 2.0, 0.1);
  // Where t and δ have one sign, Φ(t·s − δ) rises from its tail to 1 within about 1/|δ| in ln s.
  if (kind == Kind::LowerTail && stepWithinDelta && t * delta > 0.0) h = std::min(h, 0.5 / (1.0 + std::fabs(delta)));

  // The trapezoidal sum, scaled by the value at the peak, outwards in both directions.
  const double peak = f.logValue(x);
  double sum = 1.0;
  for (int direction : {-1, 1}) {
    double previous = 1.0;
    for (int k = 1;; ++k) {
      // Beyond kMostSteps the integrand has not fallen off (NU so small that its share below
      // the peak falls only like s^NU): no value.
      if (k == kMostSteps) return NAN;
      const double term = std::exp(f.logValue(x + direction * k * h) - peak);
      sum += term;
      if (term < 1e-18 * sum && term <= previous) break;
      previous = term;
    }
  }
  return std::exp(peak + std::log(sum * h));
}

}  // namespace

double noncentralStudentLowerTail(double t, double NU, double delta) {
  return integral<Kind::LowerTail>(t, NU, delta, true);
}

double noncentralStudentSmallerTail(double t, double NU, double delta) {
  return integral<Kind::LowerTail>(t, NU, delta, false);
}

double noncentralStudentDensity(double t, double NU, double delta) {
  return integral<Kind::Density>(t, NU, delta, false);
}

}  // namespace numlib
