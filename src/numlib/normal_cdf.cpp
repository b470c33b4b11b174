#include "numlib/normal_cdf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace numlib {

Counted<double> normalCdfCounted(float z) {
  if (std::isnan(z)) return {std::numeric_limits<double>::quiet_NaN(), 0};
  if (z < -8.0f) return {0.0, 0};
  if (z > 8.0f) return {1.0, 0};

  const float s = z * z;
  float k = 1.0f;
  double term = 1.0;
  double sum = 1.0;
  long terms = 0;
  do {
    k += 2.0f;
    term = (static_cast<double>(s) / k) * term;
    sum += term;
    ++terms;
  } while (term > static_cast<double>(1e-12f));

  const double twoPi = 8.0 * std::atan(1.0);
  // Near ±8 the sum is a difference of 0.5 and a value close to it, and the rounding of z²
  // to single precision moves it by up to about 1E−8: the result is clamped to [0, 1].
  const double value = z / (std::exp(static_cast<double>(s) / 2.0) * std::sqrt(twoPi)) * sum + 0.5;
  return {std::clamp(value, 0.0, 1.0), terms};
}

double normalCdf(float z) { return normalCdfCounted(z).value; }

}  // namespace numlib
