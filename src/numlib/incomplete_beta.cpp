#include "numlib/incomplete_beta.h"

#include <cmath>
#include <limits>

#include "numlib/log_gamma.h"

namespace numlib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSumLimit = 1e30f;
constexpr double kTermLimit = 1e-13f;
// Up to kLargestShape a series needs at most a few hundred thousand terms (its terms
// either pass 1E30 or start falling within about 25·√(a + b) of the first one); this
// guard is never met there.
constexpr long kMostTerms = 1L << 22;

enum class SeriesEnd { Converged, PastLimit, Cut };

struct Series {
  double sum;
  long terms;
  SeriesEnd end;
};

// Sums the series whose k-th term is the previous one times (T + k)·y/(Q + k), from the
// first term y·T/Q, up to the first term at or below 1E−13 or a sum above 1E30. The
// counters are double: for whole and half-whole T and Q every step is exact, as it is in
// single precision below 2^23, and for the others no step rounds.
Series seriesSum(double T, double Q, double y, long maxTerms) {
  double term = y * T / Q;
  double sum = term;
  long terms = 1;
  for (;;) {
    T += 1.0;
    Q += 1.0;
    term = (T * y / Q) * term;
    sum += term;
    ++terms;
    if (sum > kSumLimit) return {sum, terms, SeriesEnd::PastLimit};
    if (!(term > kTermLimit)) return {sum, terms, SeriesEnd::Converged};
    if (terms >= maxTerms) return {sum, terms, SeriesEnd::Cut};
  }
}

}  // namespace

PreparedIncompleteBeta prepareIncompleteBeta(float a, float b) {
  PreparedIncompleteBeta beta;
  beta.a = a;
  beta.b = b;
  beta.shapesValid = a > 0.0f && b > 0.0f && !std::isinf(a) && !std::isinf(b);
  if (!beta.shapesValid) return beta;
  beta.sum = static_cast<double>(a) + b;
  beta.logGammaA = logGammaOfShape(a);
  beta.logGammaB = logGammaOfShape(b);
  beta.logGammaSum = logGammaOfShape(beta.sum);
  // ln Γ of the smaller shape and the ratio ln Γ(larger) − ln Γ(a + b) (logGammaRatio): the
  // difference of the two large values would keep their rounding (6E−11 each at 33276,
  // 3E−8 at 1.5E7).
  const double smaller = std::fmin(a, b);
  const double larger = std::fmax(a, b);
  beta.logBeta = (a <= b ? beta.logGammaA : beta.logGammaB) + logGammaRatio(larger, smaller);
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
  return e;
}

// A single-precision argument widened to double takes exactly the steps of the
// single-precision form: for 0.5 < x < 1 the complement 1 − x is exact either way.
Counted<double> evaluateDoubleArgument(const PreparedIncompleteBeta& beta, double x) {
  if (std::isnan(x) || !beta.shapesValid) return {kNaN, 0};
  if (x <= 0.0) return {0.0, 0};
  if (x >= 1.0) return {1.0, 0};

  const float a = beta.a;
  const float b = beta.b;
  const bool direct = x <= 0.5;
  const bool beyond = beta.sum > kLargestShape;
  const long maxTerms = beyond ? kTermsBeyondLargestShape : kMostTerms;
  const Series s = direct ? seriesSum(beta.sum, static_cast<double>(a) + 1.0, x, maxTerms)
                          : seriesSum(beta.sum, static_cast<double>(b) + 1.0, 1.0 - x, maxTerms);
  if (s.end == SeriesEnd::PastLimit) return {direct ? 1.0 : 0.0, s.terms};
  if (s.end == SeriesEnd::Cut || beyond) return {kNaN, s.terms};

  // For a double x, 1 − x need not be exact, and b·ln(1 − x) would carry b times its
  // rounding: log1p there (a single-precision x has an exact 1 − x, and keeps its steps).
  const double y = 1.0 - x;
  const double logY = 1.0 - y == x ? std::log(y) : std::log1p(-x);
  const double logPower = a * std::log(x) + b * logY - beta.logBeta;
  const double P = direct ? std::exp(logPower - beta.logA + std::log(1.0 + s.sum))
                          : 1.0 - std::exp(logPower - beta.logB + std::log(1.0 + s.sum));
  if (P < 0.0) return {0.0, s.terms};
  if (P > 1.0) return {1.0, s.terms};
  return {P, s.terms};
}

Counted<double> evaluate(const PreparedIncompleteBeta& beta, float x) { return evaluateDoubleArgument(beta, x); }

Counted<double> incompleteBetaDoubleArgument(double x, float a, float b) {
  return evaluateDoubleArgument(prepareIncompleteBeta(a, b), x);
}

Counted<double> incompleteBetaCounted(float x, float a, float b) { return incompleteBetaDoubleArgument(x, a, b); }

double incompleteBeta(float x, float a, float b) { return incompleteBetaCounted(x, a, b).value; }

}  // namespace numlib
