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

// z with Φ(z) = A: the rational approximation of Hastings (error below 4.5E−4), then two
// Halley steps, each of which about cubes the error.
double normalRoot(double A) {
  const double p = A < 0.5 ? A : 1.0 - A;
  const double t = std::sqrt(-2.0 * std::log(p));
  const double x =
      t - (2.515517 + t * (0.802853 + t * 0.010328)) / (1.0 + t * (1.432788 + t * (0.189269 + t * 0.001308)));
  double z = A < 0.5 ? -x : x;
  for (int i = 0; i < 2; ++i) {
    const double r = excess(z, A) / density(z);
    z = z - r / (1.0 + z * r / 2.0);
  }
  return z;
}

}  // namespace

NormalCdfSigns normalCdfSigns(float A) {
  NormalCdfSigns signs;
  if (!(A >= kSmallestLevel && A <= 1.0f - kSmallestLevel)) return signs;
  signs.A = A;
  signs.zStar = normalRoot(A);
  signs.phiStar = density(signs.zStar);
  // Far from z* the certain part φ*·cut·e^(−|z*|·cut − cut²/2) must outweigh the ρ factor
  // (2^−26 of a value below ½) and e, twice over.
  const double needed = 2.0 * (0x1p-26 + kNormalSeriesError);
  double cut = std::fmax(0x1p-16, 2.0 * needed / signs.phiStar);
  if (cut > 0x1p-4) return signs;
  const double certain = signs.phiStar * cut * std::exp(-std::fabs(signs.zStar) * cut - cut * cut / 2.0);
  if (!(certain > needed)) return signs;
  signs.cut = cut;
  // |z − w| ≤ |z|·2^−25 < 2^−21 for |z| ≤ 9, and beyond the series' ±8 nothing is near.
  signs.below = static_cast<float>(signs.zStar - cut - 0x1p-20);
  signs.above = static_cast<float>(signs.zStar + cut + 0x1p-20);
  signs.valid = true;
  return signs;
}

KnownSign knownSign(const NormalCdfSigns& signs, float z) {
  if (!signs.valid || std::isnan(z)) return KnownSign::Unknown;
  if (z <= signs.below) return KnownSign::Positive;
  if (z >= signs.above) return KnownSign::Negative;

  const float s = z * z;
  // A square below the normal floats has lost its relative precision.
  if (!(s >= std::numeric_limits<float>::min())) return KnownSign::Unknown;
  const double root = std::sqrt(static_cast<double>(s));
  const double w = z < 0.0f ? -root : root;
  const double rho = std::fabs(static_cast<double>(z)) / root;
  const double delta = w - signs.zStar;
  // Φ(w) − A by the Taylor polynomial about z*, with Φ'' = −z·φ.
  const double phiMinusA = signs.phiStar * delta * (1.0 - 0.5 * signs.zStar * delta);
  const double predicted = (signs.A - 0.5) - rho * (phiMinusA + (signs.A - 0.5));
  // |Φ'''| = |ξ² − 1|·φ(ξ) ≤ ((|z*| + |δ|)² + 1)·1.5·φ* for |δ| ≤ 2^−4 + 2^−20, |z*| ≤ 6.
  const double reach = std::fabs(signs.zStar) + std::fabs(delta);
  const double cubic = signs.phiStar * (reach * reach + 1.0) * std::pow(std::fabs(delta), 3.0) / 4.0;
  const double margin = 2.0 * kNormalSeriesError + cubic + 1e-15;
  if (predicted > margin) return KnownSign::Positive;
  if (predicted < -margin) return KnownSign::Negative;
  return KnownSign::Unknown;
}

}  // namespace numlib
