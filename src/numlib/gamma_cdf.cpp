#include "numlib/gamma_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/log_gamma.h"
#include "numlib/single_precision_limits.h"

namespace numlib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// How the power series ended: converged (sum valid), grown past 1E25 (the function is 1),
// or cut after kTermsBeyondLargestShape terms for a shape above kLargestShape.
enum class SeriesEnd { Converged, Overflow, Cut };

struct Series {
  double sum;
  long terms;
  SeriesEnd end;
};

// The series starts at 1/r: for a large shape all its terms are small, and a term of 1E−12
// can still be a large part of the sum (ending there left 1.3E−6 of P(2^24, 2^24) out). A
// term at or below 1E−12 therefore ends it only when it is also at most 2^−40 of the sum;
// for sums of 1.1 and more this follows from the first test.
constexpr double kNegligibleShare = 0x1p-40;

// Σ u^k/(r·(r + 1)···(r + k)) for k ≥ 0. The denominator advances in double precision:
// for whole and half-whole r it takes exactly the steps of a single-precision one below
// 2^23, and for other r no step rounds (a rounded step would bias every later term).
Series powerSeries(float u, float r) {
  const long maxTerms = r > kLargestShape ? kTermsBeyondLargestShape : std::numeric_limits<long>::max();
  double a = r;
  double term = 1.0 / r;
  double sum = term;
  long terms = 0;
  for (;;) {
    a += 1.0;
    term = (static_cast<double>(u) / a) * term;
    sum += term;
    ++terms;
    if (sum > static_cast<double>(1e25f)) return {sum, terms, SeriesEnd::Overflow};
    if (!(term > static_cast<double>(1e-12f)) && !(term > kNegligibleShare * sum)) break;
    if (terms >= maxTerms) return {sum, terms, SeriesEnd::Cut};
  }
  return {sum, terms, r > kLargestShape ? SeriesEnd::Cut : SeriesEnd::Converged};
}

// The value from the converged series, with ln Γ(r) given; rounding cannot take it past 1.
Counted<double> fromSeries(float u, float r, double logGammaR, const Series& s) {
  if (s.end == SeriesEnd::Overflow) return {1.0, s.terms};
  if (s.end == SeriesEnd::Cut) return {kNaN, s.terms};
  const double value = std::exp(r * std::log(static_cast<double>(u)) - u - logGammaR + std::log(s.sum));
  return {value > 1.0 ? 1.0 : value, s.terms};
}

}  // namespace

Counted<double> gammaCdfCounted(float x, float r, float L) { return evaluate(prepareGammaCdf(r, L), x); }

double gammaCdf(float x, float r, float L) { return gammaCdfCounted(x, r, L).value; }

PreparedGammaCdf prepareGammaCdf(float r, float L) {
  const bool series = r > 0.0f && !std::isinf(r);
  return {r, L, series ? logGammaOfShape(r) : kNaN};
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
