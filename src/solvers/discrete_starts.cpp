/*
 * Computes rough starts for integer searches from a normal fractile z, each by solving a normal
 * approximation for one unknown. The arithmetic runs in double and narrows to float at fixed
 * points, so moving a cast can change a floored start.
 */
#include "solvers/discrete_starts.h"

#include <cmath>
#include <numbers>

#include "numlib/normal_quantile.h"

namespace solvers {

namespace {

float floorToSingle(double v) { return static_cast<float>(std::floor(v)); }

// ln Φ(z) for z < 0, in double: Φ(z) = erfc(−z/√2)/2 keeps its digits down to 1E−308.
double logNormalCdf(double z) { return std::log(0.5 * std::erfc(-z / std::numbers::sqrt2)); }

}  // namespace

float normalStart(float A) {
  const float z = numlib::normalQuantile(A);
  // A NaN for A outside (0, 0.5) is handed back, since the expansion below holds for the lower
  // tail only.
  if (!std::isnan(z) || !(A > 0.0f && A < 0.5f)) return z;
  // The rational approximation of Abramowitz and Stegun (26.2.23), then Newton steps on
  // ln Φ(z) = ln A, whose derivative is φ(z)/Φ(z).
  const double logA = std::log(static_cast<double>(A));
  const double t = std::sqrt(-2.0 * logA);
  double x = -(t - (2.515517 + t * (0.802853 + t * 0.010328)) / (1.0 + t * (1.432788 + t * (0.189269 + t * 0.001308))));
  for (int step = 0; step < 4; ++step) {
    const double logPhi = logNormalCdf(x);
    const double density = std::exp(-0.5 * x * x - logPhi) / std::sqrt(2.0 * std::numbers::pi);
    // Stepping on logarithms keeps the correction usable where Φ(z) itself is tiny.
    x -= (logPhi - logA) / density;
  }
  return static_cast<float>(x);
}

float binomialSampleSizeStart(float z, float r, float p) {
  const float c = static_cast<float>(std::sqrt(1.0 - p) * z / 2.0);
  // This is w = √(n·p), the positive solution of w² + 2cw − r = 0. With z = 0, r = 4 and p = 0.5,
  // w is 2 and n is 8.
  const double root = std::sqrt(static_cast<double>(c) * c + r) - c;
  return floorToSingle(root * root / p);
}

float binomialSuccessesStart(float z, float n, float p) {
  const double dn = n;
  return floorToSingle(dn * p + z * std::sqrt((1.0 - p) * dn * p));
}

float hypergeometricFraction(float z, float r, float n) {
  const double zz = static_cast<double>(z) * z;
  const double dn = n;
  const double dr = r;
  const float s = static_cast<float>(std::sqrt(dn * (4.0 * dr * dn + zz * dn - 4.0 * dr * dr)));
  return static_cast<float>((dn * (2.0 * dr + zz) - static_cast<double>(z) * s) / (2.0 * dn * (dn + zz)));
}

float hypergeometricSuccessesStart(float N, float p) { return std::fabs(floorToSingle(static_cast<double>(N) * p)); }

float hypergeometricPopulationStart(float K, float p, float n) {
  const float start = std::fabs(floorToSingle(static_cast<double>(K) / p));
  // K = 5, p = 0.5 and n = 12 give 10, raised to 12; a NaN start fails the comparison and is
  // returned as it is.
  return start < n ? n : start;
}

float hypergeometricSampleSizeStart(float z, float r, float N, float K) {
  const float p = static_cast<float>(static_cast<double>(K) / N);
  return binomialSampleSizeStart(z, r, p);
}

float hypergeometricSuccessesInSampleStart(float z, float n, float N, float K) {
  const double dn = n;
  const double fraction = static_cast<double>(K) / N;
  // The factor (N − n)/N shrinks the spread to 0 when the sample is the whole population. For n =
  // 10, N = 50, K = 20 and z = 1: 4 + 1.549·0.8 = 5.24, floored to 5.
  return floorToSingle(dn * K / N + z * std::sqrt(dn * fraction * (1.0 - fraction)) * (N - dn) / N);
}

float poissonCountStart(float z, float m) { return floorToSingle(m + std::sqrt(static_cast<double>(m)) * z); }

}  // namespace solvers
