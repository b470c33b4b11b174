#include "numlib/binomial_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/incomplete_beta.h"

namespace numlib {

namespace {

// The values that need no incomplete beta function: a NaN argument, the ends of the
// support and of the probability range, and r = 0. False where the series is needed.
bool withoutSeries(float r, float n, float p, Counted<double>& out) {
  // A success probability below 0 has no distribution ((1 − p)^n would pass 1).
  if (std::isnan(r) || std::isnan(n) || std::isnan(p) || p < 0.0f) {
    out = {std::numeric_limits<double>::quiet_NaN(), 0};
    return true;
  }
  if (p == 0.0f || r >= n) {
    out = {1.0, 0};
    return true;
  }
  if (p >= 1.0f || r < 0.0f) {
    out = {0.0, 0};
    return true;
  }
  if (r == 0.0f) {
    const double q = 1.0 - static_cast<double>(p);
    out = {n * std::log(q) >= -60.0 ? std::pow(q, static_cast<double>(n)) : 0.0, 0};
    return true;
  }
  return false;
}

}  // namespace

Counted<double> binomialCdfCounted(float r, float n, float p) { return evaluate(prepareBinomialCdf(r, n), p); }

double binomialCdf(float r, float n, float p) { return binomialCdfCounted(r, n, p).value; }

PreparedBinomialCdf prepareBinomialCdf(float r, float n) { return {r, n, prepareIncompleteBeta(r + 1.0f, n - r)}; }

Counted<double> evaluate(const PreparedBinomialCdf& binomial, float p) {
  Counted<double> out;
  if (withoutSeries(binomial.r, binomial.n, p, out)) return out;
  const Counted<double> beta = evaluate(binomial.beta, p);
  return {1.0 - beta.value, beta.work};
}

}  // namespace numlib
