#include "numlib/normal_cdf_signs.h"

#include <cmath>
#include <limits>

namespace numlib {

namespace {

constexpr double kSqrtHalf = 0.70710678118654752440;
constexpr double kInverseSqrtTwoPi = 0.39894228040143267794;

double density(double z) { return kInverseSqrtTwoPi * std::exp(-0.5 * z * z); }

// Φ(z) − A, formed in the smaller tail so that it keeps its relative precision there.
double excess(double z, double A) {
  if (z < 0.0) return 0.5 * std::erfc(-z * kSqrtHalf) - A;
  return (1.0 - A) - 0.5 * std::erfc(z * kSqrtHalf);
}

// z with Φ(z) = A: Acklam's rational approximation (relative error below 1.2E−9), then
// one Halley step, which about cubes the error: after it the error is at most
// (z² + 2)/6·|step|³ plus the rounding of erfc. `step` receives the Halley step.
double normalRoot(double A, double& step) {
  constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                          1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
  constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02, 6.680131188771972e+01,
                          -1.328068155288572e+01};
  constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                          -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
  constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00, 3.754408661907416e+00};
  constexpr double kLow = 0.02425;
  double z;
  if (A < kLow || A > 1.0 - kLow) {
    const double q = std::sqrt(-2.0 * std::log(A < kLow ? A : 1.0 - A));
    z = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
        ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
    if (A > 1.0 - kLow) z = -z;
  } else {
    const double q = A - 0.5;
    const double r = q * q;
    z = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
        (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
  }
  const double r = excess(z, A) / density(z);
  step = r / (1.0 + z * r / 2.0);
  return z - step;
}

}  // namespace

NormalCdfSigns normalCdfSigns(float A) {
  NormalCdfSigns signs;
  if (!(A >= kSmallestLevel && A <= 1.0f - kSmallestLevel)) return signs;
  double step = 0.0;
  signs.zStar = normalRoot(A, step);
  signs.phiStar = density(signs.zStar);
  // What an error of z* can move Φ(z) − A by: φ*·|Δz*|, with |Δz*| bounded by the Halley
  // step's own error and by the rounding of erfc (a few units in the last place of the
  // smaller tail) divided by φ*.
  const double rootError = (signs.zStar * signs.zStar + 2.0) / 6.0 * std::fabs(step * step * step);
  signs.rootMargin = 2.0 * signs.phiStar * rootError + 1e-15;
  // Far from z* the certain part φ*·cut·e^(−|z*|·cut − cut²/2) must outweigh e and the error
  // of z*, twice over.
  const double needed = 2.0 * (kNormalSeriesError + signs.rootMargin);
  const double cut = 2.0 * needed / signs.phiStar;
  if (cut > 0x1p-4) return signs;
  const double certain = signs.phiStar * cut * std::exp(-std::fabs(signs.zStar) * cut - cut * cut / 2.0);
  if (!(certain > needed)) return signs;
  signs.cut = cut;
  // The floats at or beyond z* ∓ cut, rounded away from z*.
  const double low = signs.zStar - cut;
  const double high = signs.zStar + cut;
  signs.below = static_cast<float>(low);
  if (static_cast<double>(signs.below) > low) signs.below = std::nextafter(signs.below, -std::numeric_limits<float>::infinity());
  signs.above = static_cast<float>(high);
  if (static_cast<double>(signs.above) < high) signs.above = std::nextafter(signs.above, std::numeric_limits<float>::infinity());
  signs.valid = true;
  return signs;
}

KnownSign knownSignNearRoot(const NormalCdfSigns& signs, float z) {
  if (!signs.valid || std::isnan(z)) return KnownSign::Unknown;
  const double delta = static_cast<double>(z) - signs.zStar;
  // A − Φ(z) by the Taylor polynomial of Φ about z*, with Φ'' = −z·φ.
  const double predicted = -signs.phiStar * delta * (1.0 - 0.5 * signs.zStar * delta);
  // |Φ'''| = |ξ² − 1|·φ(ξ) ≤ ((|z*| + |δ|)² + 1)·1.5·φ* for |δ| ≤ 2^−4, |z*| ≤ 6.
  const double reach = std::fabs(signs.zStar) + std::fabs(delta);
  const double cubic = signs.phiStar * (reach * reach + 1.0) * std::fabs(delta * delta * delta) / 4.0;
  const double margin = 2.0 * kNormalSeriesError + cubic + signs.rootMargin;
  if (predicted > margin) return KnownSign::Positive;
  if (predicted < -margin) return KnownSign::Negative;
  return KnownSign::Unknown;
}

}  // namespace numlib
