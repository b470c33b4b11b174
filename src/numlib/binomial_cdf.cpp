#include "numlib/binomial_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/incomplete_beta.h"

namespace numlib {

Counted<double> binomialCdfCounted(float r, float n, float p) {
  if (std::isnan(r) || std::isnan(n) || std::isnan(p)) {
    return {std::numeric_limits<double>::quiet_NaN(), 0};
  }
  if (p == 0.0f || r >= n) return {1.0, 0};
  if (p >= 1.0f || r < 0.0f) return {0.0, 0};
  if (r == 0.0f) {
    const double q = 1.0 - static_cast<double>(p);
    if (n * std::log(q) >= -60.0) return {std::pow(q, static_cast<double>(n)), 0};
    return {0.0, 0};
  }
  const Counted<double> beta = incompleteBetaCounted(p, r + 1.0f, n - r);
  return {1.0 - beta.value, beta.work};
}

double binomialCdf(float r, float n, float p) { return binomialCdfCounted(r, n, p).value; }

}  // namespace numlib
