#include "numlib/log_gamma.h"

#include <cmath>
#include <limits>

namespace numlib {

double logGamma(float x) {
  if (!(x > 0.0f)) return std::numeric_limits<double>::quiet_NaN();
  if (std::isinf(x)) return std::numeric_limits<double>::infinity();

  double z = x;
  float P = x;
  if (z <= 8.0) {
    do {
      z += 1.0;
      P = static_cast<float>(P * z);
    } while (z < 9.0);
  }
  z += 1.0;

  const double twoPi = 8.0 * std::atan(1.0);
  double R =
      z * (std::log(z) - 1.0) + std::log(std::sqrt(twoPi / z)) + (1.0 / 12.0) / z - std::log(static_cast<double>(P));
  if (z > 20000.0) return R;
  R = R - (1.0 / 360.0) / std::pow(z, 3.0) + (1.0 / 1260.0) / std::pow(z, 5.0) - (1.0 / 1680.0) / std::pow(z, 7.0);
  return R;
}

}  // namespace numlib
