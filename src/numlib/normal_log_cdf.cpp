#include "numlib/normal_log_cdf.h"

#include <cmath>

namespace numlib {

namespace {

constexpr double kSqrtHalf = 0.70710678118654752440;
constexpr double kLogSqrtTwoPi = 0.91893853320467274178;

}  // namespace

double logNormalCdf(double z) {
  if (z > -30.0) return std::log(0.5 * std::erfc(-z * kSqrtHalf));
  const double w = 1.0 / (z * z);
  const double series = 1.0 - w * (1.0 - w * (3.0 - w * (15.0 - w * 105.0)));
  return -0.5 * z * z - kLogSqrtTwoPi - std::log(-z) + std::log(series);
}

}  // namespace numlib
