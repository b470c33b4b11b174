#include "numlib/gamma_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/log_gamma.h"

namespace numlib {

Counted<double> gammaCdfCounted(float x, float r, float L) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  if (std::isnan(x) || std::isnan(r) || std::isnan(L)) return {kNaN, 0};
  const float u = L * x;
  if (u <= 0.0f) return {0.0, 0};
  if (r <= 0.0f) return {1.0, 0};
  if (std::isinf(r)) return {kNaN, 0};

  float a = r;
  double term = 1.0 / r;
  double sum = term;
  long terms = 0;
  for (;;) {
    const float next = a + 1.0f;
    const bool stalled = next == a;
    a = next;
    term = (static_cast<double>(u) / a) * term;
    sum += term;
    ++terms;
    if (sum > static_cast<double>(1e25f)) return {1.0, terms};
    if (!(term > static_cast<double>(1e-12f))) break;
    if (stalled) return {kNaN, terms};
  }
  const double value = std::exp(r * std::log(static_cast<double>(u)) - u - logGamma(r) + std::log(sum));
  return {value, terms};
}

double gammaCdf(float x, float r, float L) { return gammaCdfCounted(x, r, L).value; }

}  // namespace numlib
