#include "numlib/noncentral_student_cdf.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numlib/incomplete_beta.h"
#include "numlib/log_gamma.h"
#include "numlib/normal_cdf.h"
#include "numlib/poisson_mode.h"
#include "numlib/student_cdf.h"

namespace numlib {

namespace {

constexpr double kNegligibleWeight = 1e-14;

// x^a·(1 − x)^b/(a·B(a, b)) = I_x(a, b) − I_x(a + 1, b).
double betaStep(float x, float a, float b) {
  return std::exp(a * std::log(static_cast<double>(x)) + b * std::log(1.0 - x) - std::log(static_cast<double>(a)) -
                  logGamma(a) - logGamma(b) + logGamma(a + b));
}

// One of the two mixtures: weights w_j times the central values I_x(j + shift, b).
struct Mixture {
  double weight;    // w_j at the current index
  double central;   // I_x(j + shift, b)
  double step;      // I_x(j + shift, b) − I_x(j + shift + 1, b)
};

// F(t; NU, δ) for t > 0.
Counted<double> upperSide(float t, float NU, float delta) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const float t2 = t * t;
  const float d2 = delta * delta;
  const float x = static_cast<float>(static_cast<double>(t2) / (static_cast<double>(t2) + NU));
  const float b = NU / 2.0f;
  const double base = normalCdf(-delta);
  const float lambda = d2 / 2.0f;

  if (lambda == 0.0f) {
    // |δ| below about 1E−19: the terms in δ are far below the last place.
    const Counted<double> I = incompleteBetaCounted(x, 0.5f, b);
    return {base + 0.5 * I.value, I.work};
  }
  if (!(lambda < kLargestPoissonMean)) return {kNaN, 0};

  const PoissonMode mode = poissonMode(lambda);
  const float K = mode.K;
  const double sign = delta > 0.0f ? 1.0 : -1.0;
  const double logLambda = std::log(static_cast<double>(lambda));
  const float a1 = K + 0.5f;  // shapes at the mode
  const float a2 = K + 1.0f;

  const Counted<double> I1 = incompleteBetaCounted(x, a1, b);
  const Counted<double> I2 = incompleteBetaCounted(x, a2, b);
  long work = I1.work + I2.work;
  if (std::isnan(I1.value) || std::isnan(I2.value)) return {kNaN, work};

  // Poisson weights e^(−λ)·λ^j/j! and half-integer weights e^(−λ)·λ^(j+1/2)/Γ(j + 3/2).
  const Mixture poisson{std::exp(mode.logWeight), I1.value, betaStep(x, a1, b)};
  const Mixture halves{std::exp((K + 0.5) * logLambda - lambda - logGamma(K + 1.5f)), I2.value, betaStep(x, a2, b)};
  double sum = poisson.weight * poisson.central + sign * halves.weight * halves.central;

  // Downwards to index 0: weights fall, central values rise (to at most 1).
  Mixture p = poisson;
  Mixture q = halves;
  for (float j = K; j != 0.0f && (p.weight >= kNegligibleWeight || q.weight >= kNegligibleWeight);) {
    p.weight = p.weight * j / lambda;
    q.weight = q.weight * (j + 0.5) / lambda;
    p.step = p.step * (j + 0.5) / ((j - 0.5 + b) * x);
    q.step = q.step * (j + 1.0) / ((j + b) * x);
    j -= 1.0f;
    p.central += p.step;
    q.central += q.step;
    sum += p.weight * p.central + sign * q.weight * q.central;
    ++work;
  }

  // Upwards: weights and central values both fall past the mode.
  p = poisson;
  q = halves;
  for (float j = K + 1.0f;; j += 1.0f) {
    p.central -= p.step;
    q.central -= q.step;
    p.step = p.step * x * (j - 0.5 + b) / (j + 0.5);
    q.step = q.step * x * (j + b) / (j + 1.0);
    p.weight = p.weight * lambda / j;
    q.weight = q.weight * lambda / (j + 0.5);
    const double termP = p.weight * std::max(p.central, 0.0);
    const double termQ = q.weight * std::max(q.central, 0.0);
    sum += termP + sign * termQ;
    ++work;
    if (j > lambda && termP + termQ <= kNegligibleWeight * 1e-2) break;
    if (j > lambda && p.weight + q.weight <= kNegligibleWeight * 1e-2) break;
  }
  return {base + 0.5 * sum, work};
}

}  // namespace

Counted<double> noncentralStudentCdfCounted(float t, float NU, float delta) {
  if (std::isnan(t) || !(NU > 0.0f) || std::isinf(NU) || std::isnan(delta) || std::isinf(delta)) {
    return {std::numeric_limits<double>::quiet_NaN(), 0};
  }
  if (delta == 0.0f) return studentCdfCounted(t, NU);
  if (t == 0.0f) return {normalCdf(-delta), 0};
  if (std::isinf(t)) return {t > 0.0f ? 1.0 : 0.0, 0};

  Counted<double> F = t > 0.0f ? upperSide(t, NU, delta) : upperSide(-t, NU, -delta);
  if (t < 0.0f) F.value = 1.0 - F.value;
  F.value = std::clamp(F.value, 0.0, 1.0);
  return F;
}

double noncentralStudentCdf(float t, float NU, float delta) { return noncentralStudentCdfCounted(t, NU, delta).value; }

}  // namespace numlib
