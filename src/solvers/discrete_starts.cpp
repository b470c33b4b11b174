#include "solvers/discrete_starts.h"

#include <cmath>

namespace solvers {

namespace {

float floorToSingle(double v) { return static_cast<float>(std::floor(v)); }

}  // namespace

float binomialSampleSizeStart(float z, float r, float p) {
  const float c = static_cast<float>(std::sqrt(1.0 - p) * z / 2.0);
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
  return start < n ? n : start;
}

float hypergeometricSampleSizeStart(float z, float r, float N, float K) {
  const float p = static_cast<float>(static_cast<double>(K) / N);
  return binomialSampleSizeStart(z, r, p);
}

float hypergeometricSuccessesInSampleStart(float z, float n, float N, float K) {
  const double dn = n;
  const double fraction = static_cast<double>(K) / N;
  return floorToSingle(dn * K / N + z * std::sqrt(dn * fraction * (1.0 - fraction)) * (N - dn) / N);
}

float poissonCountStart(float z, float m) { return floorToSingle(m + std::sqrt(static_cast<double>(m)) * z); }

}  // namespace solvers
