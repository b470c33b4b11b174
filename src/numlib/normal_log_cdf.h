#pragma once

#include <cmath>

namespace numlib {

// Φ(z) = ½·erfc(−z/√2) from the C library's erfc, which keeps its relative precision in the
// lower tail.
inline double erfcNormalCdf(double z) {
  constexpr double kSqrtHalf = 0.70710678118654752440;
  return 0.5 * std::erfc(-z * kSqrtHalf);
}

// The asymptotic series of the far lower tail, for z ≤ −30:
// Φ(z) = φ(z)/|z|·(1 − 1/z² + 3/z⁴ − 15/z⁶ + 105/z⁸ …), the factor in parentheses.
inline double farTailSeries(double z) {
  const double w = 1.0 / (z * z);
  return 1.0 - w * (1.0 - w * (3.0 - w * (15.0 - w * 105.0)));
}

// ln Φ(z) in double precision, finite however far into the lower tail: ln of the C library's
// erfc above z = −30, and below it the asymptotic series
// Φ(z) = φ(z)/|z|·(1 − 1/z² + 3/z⁴ − 15/z⁶ + 105/z⁸ …), good to about 2E−12 relative at −30
// and better further out.
double logNormalCdf(double z);

}  // namespace numlib
