#include "numlib/normal_cdf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace numlib {

namespace {

constexpr double kSqrtHalf = 0.70710678118654752440;

}  // namespace

Counted<double> normalCdfCounted(float z) {
  if (std::isnan(z)) return {std::numeric_limits<double>::quiet_NaN(), 0};
  if (z < -8.0f) return {0.0, 0};
  if (z > 8.0f) return {1.0, 0};
  // The series gives ½ plus a value close to −½ there: its absolute accuracy of about 1E−16
  // is no relative accuracy. The lower tail comes from the complementary error function.
  if (z < kNormalLowerTail) return {0.5 * std::erfc(-static_cast<double>(z) * kSqrtHalf), 1};

  // z² is formed exactly: a square rounded to single precision moved Φ by up to 1.5E−8,
  // which in the tails is most of the value (Φ at the float of −4.26489 read 1.0001E−5).
  const double s = static_cast<double>(z) * z;
  float k = 1.0f;
  double term = 1.0;
  double sum = 1.0;
  long terms = 0;
  do {
    k += 2.0f;
    term = (s / k) * term;
    sum += term;
    ++terms;
  } while (term > static_cast<double>(1e-12f));

  const double twoPi = 8.0 * std::atan(1.0);
  // Near 8 the sum is ½ and a value close to it, whose rounding can pass 1: clamped.
  const double value = z / (std::exp(s / 2.0) * std::sqrt(twoPi)) * sum + 0.5;
  return {std::clamp(value, 0.0, 1.0), terms};
}

double normalCdf(float z) { return normalCdfCounted(z).value; }

}  // namespace numlib
