/*
 * Builds the Student density from its height at 0 and a relative shape scaled by the caller's
 * factor; both switch to large-freedom forms at the same threshold.
 */
#include "numlib/student_density.h"

#include <cmath>

#include "numlib/log_gamma.h"

namespace numlib {

namespace {

constexpr float kLargeFreedom = 16777216.0f;

// ln Γ((ν + 1)/2) − ln Γ(ν/2) for ν from 2^24 on.
double logGammaRatioForLargeFreedom(double nu) {
  const double z = nu / 2.0;
  // At z = 2^23 each log-gamma is near 1.25E8 but their difference is only about 8, so subtracting
  // them would cancel most digits.
  return 0.5 * std::log(z) - 1.0 / (8.0 * z) + 1.0 / (192.0 * z * z * z);
}

}  // namespace

double studentModeDensity(float nu, float pi) {
  const double logRatio =
      nu < kLargeFreedom ? logGamma((nu + 1.0f) / 2.0f) - logGamma(nu / 2.0f) : logGammaRatioForLargeFreedom(nu);
  return std::exp(logRatio) / std::sqrt(static_cast<double>(pi) * nu);
}

double studentRelativeDensity(float x, float nu, double factor) {
  const double n = nu;
  if (nu >= kLargeFreedom) return factor * std::exp(-(n + 1.0) / 2.0 * std::log1p(std::pow(x, 2.0) / n));
  return factor / std::pow(1.0 + std::pow(x, 2.0) / n, (n + 1.0) / 2.0);
}

}  // namespace numlib
