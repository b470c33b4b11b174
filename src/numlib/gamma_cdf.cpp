#include "numlib/gamma_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/log_gamma.h"

namespace numlib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// How the power series ended: converged (sum valid), grown past 1E25 (the function is 1),
// or still needing terms when its single-precision denominator had stopped growing.
enum class SeriesEnd { Converged, Overflow, Stalled };

struct Series {
  double sum;
  long terms;
  SeriesEnd end;
};

// Σ u^k/(r·(r + 1)···(r + k)) for k ≥ 0, the denominator advancing in single precision.
Series powerSeries(float u, float r) {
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
    if (sum > static_cast<double>(1e25f)) return {sum, terms, SeriesEnd::Overflow};
    // A term formed after the denominator failed to grow is not a term of the series, even
    // when it is small enough to end it (from r = 2^24 on this is the very first one).
    if (stalled) return {sum, terms, SeriesEnd::Stalled};
    if (!(term > static_cast<double>(1e-12f))) break;
  }
  return {sum, terms, SeriesEnd::Converged};
}

// The value from the converged series, with ln Γ(r) given.
Counted<double> fromSeries(float u, float r, double logGammaR, const Series& s) {
  if (s.end == SeriesEnd::Overflow) return {1.0, s.terms};
  if (s.end == SeriesEnd::Stalled) return {kNaN, s.terms};
  const double value = std::exp(r * std::log(static_cast<double>(u)) - u - logGammaR + std::log(s.sum));
  return {value, s.terms};
}

}  // namespace

Counted<double> gammaCdfCounted(float x, float r, float L) {
  if (std::isnan(x) || std::isnan(r) || std::isnan(L)) return {kNaN, 0};
  const float u = L * x;
  if (u <= 0.0f) return {0.0, 0};
  if (r <= 0.0f) return {1.0, 0};
  if (std::isinf(r)) return {kNaN, 0};
  const Series s = powerSeries(u, r);
  if (s.end != SeriesEnd::Converged) return fromSeries(u, r, 0.0, s);
  return fromSeries(u, r, logGamma(r), s);
}

double gammaCdf(float x, float r, float L) { return gammaCdfCounted(x, r, L).value; }

PreparedGammaCdf prepareGammaCdf(float r, float L) {
  const bool series = r > 0.0f && !std::isinf(r);
  return {r, L, series ? logGamma(r) : kNaN};
}

Counted<double> evaluate(const PreparedGammaCdf& gamma, float x) {
  const float r = gamma.r;
  if (std::isnan(x) || std::isnan(r) || std::isnan(gamma.L)) return {kNaN, 0};
  const float u = gamma.L * x;
  if (u <= 0.0f) return {0.0, 0};
  if (r <= 0.0f) return {1.0, 0};
  if (std::isinf(r)) return {kNaN, 0};
  return fromSeries(u, r, gamma.logGammaR, powerSeries(u, r));
}

}  // namespace numlib
