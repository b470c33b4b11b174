/*
 * Far in the lower tail it adds logarithms, never forming Φ, which underflows near z = −38.
 */
#include "numlib/normal_log_cdf.h"

#include <cmath>

namespace numlib {

namespace {

constexpr double kLogSqrtTwoPi = 0.91893853320467274178;

}  // namespace

double logNormalCdf(double z) {
  // A NaN fails this test and stays NaN through the series.
  if (z > -30.0) return std::log(erfcNormalCdf(z));
  return -0.5 * z * z - kLogSqrtTwoPi - std::log(-z) + std::log(farTailSeries(z));
}

}  // namespace numlib
