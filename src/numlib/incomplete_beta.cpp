#include "numlib/incomplete_beta.h"

#include <cmath>
#include <limits>

#include "numlib/log_gamma.h"

namespace numlib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSumLimit = 1e30f;
constexpr double kTermLimit = 1e-13f;
constexpr double kUncheckedBelow = 16777216.0 - 4.0;  // 2^24 with a margin

// Sums the series whose k-th term is the previous one times (T+k)·y/(Q+k), T and Q
// advancing in single precision. Returns the sum, +inf once it passes the limit, or NaN
// where the counters stopped growing: a Q that no longer grows leaves the ratio constant,
// and a sum that converges after T stopped growing rests on a + b beyond 2^24, where
// neither the terms nor the single-precision a + b of the log-beta constant are right.
// (The limit exit stays valid: it only says that the terms grew past every bound.)
double seriesSum(float T, float Q, double y, long& terms) {
  double term = y * T / Q;
  double sum = term;
  terms = 1;
  // Below 2^24 − 1 a unit in the last place is at most 1, so adding 1 to a positive
  // single-precision counter moves it up by at least ½ and at most 1½. For this many steps
  // neither counter can reach 2^24, where adding 1 may leave it where it is, and the steps
  // need no check for it.
  const double highest = T > Q ? T : Q;
  const long unchecked = highest < kUncheckedBelow ? static_cast<long>((kUncheckedBelow - highest) / 1.5) : 0;
  while (terms <= unchecked) {
    T += 1.0f;
    Q += 1.0f;
    term = (static_cast<double>(T) * y / Q) * term;
    sum += term;
    ++terms;
    if (sum > kSumLimit) return std::numeric_limits<double>::infinity();
    if (!(term > kTermLimit)) return sum;
  }
  bool stalledT = false;
  for (;;) {
    const float nextT = T + 1.0f;
    const float nextQ = Q + 1.0f;
    stalledT = stalledT || nextT == T;
    const bool stalledQ = nextQ == Q;
    T = nextT;
    Q = nextQ;
    term = (static_cast<double>(T) * y / Q) * term;
    sum += term;
    ++terms;
    if (sum > kSumLimit) return std::numeric_limits<double>::infinity();
    if (!(term > kTermLimit)) return stalledT ? kNaN : sum;
    if (stalledQ) return kNaN;
  }
}

}  // namespace

// A single-precision argument widened to double takes exactly the steps of the
// single-precision form: for 0.5 < x < 1 the complement 1 − x is exact either way.
Counted<double> incompleteBetaDoubleArgument(double x, float a, float b) {
  if (std::isnan(x) || !(a > 0.0f) || !(b > 0.0f) || std::isinf(a) || std::isinf(b)) {
    return {kNaN, 0};
  }
  if (x <= 0.0) return {0.0, 0};
  if (x >= 1.0) return {1.0, 0};

  const float T = a + b;
  if (std::isinf(T)) return {kNaN, 0};
  const double L = logGamma(b) - logGamma(T) + logGamma(a);
  const double logPower = a * std::log(x) + b * std::log(1.0 - x) - L;

  long terms = 0;
  double P;
  if (x <= 0.5) {
    const double sum = seriesSum(T, a + 1.0f, x, terms);
    if (std::isnan(sum)) return {kNaN, terms};
    if (std::isinf(sum)) return {1.0, terms};
    P = std::exp(logPower - std::log(static_cast<double>(a)) + std::log(1.0 + sum));
  } else {
    const double W = 1.0 - x;
    const double sum = seriesSum(T, b + 1.0f, W, terms);
    if (std::isnan(sum)) return {kNaN, terms};
    if (std::isinf(sum)) return {0.0, terms};
    P = 1.0 - std::exp(logPower - std::log(static_cast<double>(b)) + std::log(1.0 + sum));
  }
  if (P < 0.0) return {0.0, terms};
  if (P > 1.0) return {1.0, terms};
  return {P, terms};
}

Counted<double> incompleteBetaCounted(float x, float a, float b) { return incompleteBetaDoubleArgument(x, a, b); }

double incompleteBeta(float x, float a, float b) { return incompleteBetaCounted(x, a, b).value; }

PreparedIncompleteBeta prepareIncompleteBeta(float a, float b) {
  PreparedIncompleteBeta beta;
  beta.a = a;
  beta.b = b;
  beta.shapesValid = a > 0.0f && b > 0.0f && !std::isinf(a) && !std::isinf(b);
  if (!beta.shapesValid) return beta;
  beta.sum = a + b;
  beta.sumFinite = !std::isinf(beta.sum);
  if (!beta.sumFinite) return beta;
  beta.logGammaA = logGamma(a);
  beta.logGammaB = logGamma(b);
  beta.logGammaSum = logGamma(beta.sum);
  beta.logBeta = beta.logGammaB - beta.logGammaSum + beta.logGammaA;
  beta.logA = std::log(static_cast<double>(a));
  beta.logB = std::log(static_cast<double>(b));
  return beta;
}

PreparedIncompleteBeta exchangeShapes(const PreparedIncompleteBeta& beta) {
  PreparedIncompleteBeta e = beta;
  e.a = beta.b;
  e.b = beta.a;
  e.logGammaA = beta.logGammaB;
  e.logGammaB = beta.logGammaA;
  e.logA = beta.logB;
  e.logB = beta.logA;
  if (e.shapesValid && e.sumFinite) {
    e.sum = e.a + e.b;
    e.logBeta = e.logGammaB - e.logGammaSum + e.logGammaA;
  }
  return e;
}

// The steps of incompleteBetaDoubleArgument with the constants of the shapes taken from
// `beta`.
Counted<double> evaluateDoubleArgument(const PreparedIncompleteBeta& beta, double x) {
  if (std::isnan(x) || !beta.shapesValid) return {kNaN, 0};
  if (x <= 0.0) return {0.0, 0};
  if (x >= 1.0) return {1.0, 0};
  if (!beta.sumFinite) return {kNaN, 0};

  const float a = beta.a;
  const float b = beta.b;
  const double logPower = a * std::log(x) + b * std::log(1.0 - x) - beta.logBeta;

  long terms = 0;
  double P;
  if (x <= 0.5) {
    const double sum = seriesSum(beta.sum, a + 1.0f, x, terms);
    if (std::isnan(sum)) return {kNaN, terms};
    if (std::isinf(sum)) return {1.0, terms};
    P = std::exp(logPower - beta.logA + std::log(1.0 + sum));
  } else {
    const double W = 1.0 - x;
    const double sum = seriesSum(beta.sum, b + 1.0f, W, terms);
    if (std::isnan(sum)) return {kNaN, terms};
    if (std::isinf(sum)) return {0.0, terms};
    P = 1.0 - std::exp(logPower - beta.logB + std::log(1.0 + sum));
  }
  if (P < 0.0) return {0.0, terms};
  if (P > 1.0) return {1.0, terms};
  return {P, terms};
}

Counted<double> evaluate(const PreparedIncompleteBeta& beta, float x) { return evaluateDoubleArgument(beta, x); }

}  // namespace numlib
