#include "numlib/noncentral_student_cdf.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numlib/incomplete_beta.h"
#include "numlib/log_gamma.h"
#include "numlib/noncentral_student_tail.h"
#include "numlib/normal_cdf.h"
#include "numlib/poisson_mode.h"
#include "numlib/student_cdf.h"

namespace numlib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kNegligibleWeight = 1e-14;

bool parametersValid(float NU, float delta) {
  return NU > 0.0f && !std::isinf(NU) && !std::isnan(delta) && !std::isinf(delta);
}

// The beta argument x = t²/(t² + NU) and its complement NU/(t² + NU), both in double.
struct BetaArgument {
  double x;
  double complement;
};

BetaArgument betaArgument(float t, float NU) {
  const double t2 = static_cast<double>(t) * t;
  return {t2 / (t2 + NU), NU / (t2 + NU)};
}

// Where t² lies below the smallest normal float the mixtures add less than about
// max(√x, |t|) < 1E−19 to Φ(−δ), and their increments x^a·(1 − x)^b/(a·B(a, b)) would rest
// on the difference of the huge log-gamma values of degrees of freedom of 1E38: they are
// left out.
constexpr double kNegligibleSquare = std::numeric_limits<float>::min();

// I_x(a, b) with `beta` for I(a, b) and `exchanged` for I(b, a), at the double argument:
// above 0.5 as 1 − I_(1−x)(b, a) at the double complement. A complement rounded to single
// precision would move a mixture by up to NU/2 times its rounding, some 1E−8 in the centre
// and as much relatively in the tails.
Counted<double> central(const BetaArgument& arg, const PreparedIncompleteBeta& beta,
                        const PreparedIncompleteBeta& exchanged) {
  if (arg.x <= 0.5) return evaluateDoubleArgument(beta, arg.x);
  Counted<double> c = evaluateDoubleArgument(exchanged, arg.complement);
  c.value = 1.0 - c.value;
  return c;
}

// ln x and ln(1 − x) of a beta argument, shared by the increments of both mixtures.
struct BetaLogs {
  double x;
  double complement;
};

BetaLogs betaLogs(const BetaArgument& arg) { return {std::log(arg.x), std::log(arg.complement)}; }

// x^a·(1 − x)^b/(a·B(a, b)) = I_x(a, b) − I_x(a + 1, b), with the logarithms of the
// shapes prepared.
double betaStep(const BetaLogs& logs, const PreparedIncompleteBeta& beta) {
  return std::exp(beta.a * logs.x + beta.b * logs.complement - beta.logA - beta.logGammaA - beta.logGammaB +
                  beta.logGammaSum);
}

// One of the two mixtures: weights w_j times the central values I_x(j + shift, b).
struct Mixture {
  double weight;   // w_j at the current index
  double central;  // I_x(j + shift, b)
  double step;     // I_x(j + shift, b) − I_x(j + shift + 1, b)
};

// base + half the sum of both mixtures over every index, from their values at the mode K
// outwards; sign is that of δ, b is NU/2.
Counted<double> sumFromMode(double base, double sign, float K, double lambda, double x, float b, const Mixture& poisson,
                            const Mixture& halves, long work) {
  double sum = poisson.weight * poisson.central + sign * halves.weight * halves.central;

  // Downwards to index 0: weights fall, central values rise (to at most 1).
  Mixture p = poisson;
  Mixture q = halves;
  for (float j = K; j != 0.0f && (p.weight >= kNegligibleWeight || q.weight >= kNegligibleWeight);) {
    p.weight = p.weight * j / lambda;
    q.weight = q.weight * (j + 0.5) / lambda;
    p.step = p.step * (j + 0.5) / ((j - 0.5 + b) * x);
    q.step = q.step * (j + 1.0) / ((j + b) * x);
    j -= 1.0f;
    p.central += p.step;
    q.central += q.step;
    sum += p.weight * p.central + sign * q.weight * q.central;
    ++work;
  }

  // Upwards: weights and central values both fall past the mode.
  p = poisson;
  q = halves;
  for (float j = K + 1.0f;; j += 1.0f) {
    p.central -= p.step;
    q.central -= q.step;
    p.step = p.step * x * (j - 0.5 + b) / (j + 0.5);
    q.step = q.step * x * (j + b) / (j + 1.0);
    p.weight = p.weight * lambda / j;
    q.weight = q.weight * lambda / (j + 0.5);
    const double termP = p.weight * std::max(p.central, 0.0);
    const double termQ = q.weight * std::max(q.central, 0.0);
    sum += termP + sign * termQ;
    ++work;
    if (j > lambda && termP + termQ <= kNegligibleWeight * 1e-2) break;
    if (j > lambda && p.weight + q.weight <= kNegligibleWeight * 1e-2) break;
  }
  return {base + 0.5 * sum, work};
}

// The shapes' log-gamma values to the precision of the C library (the library's own
// logGamma keeps the rounding of its shift product, up to 1E−7, which each mixture would
// carry as its relative error).
PreparedIncompleteBeta accurateBeta(float a, float b) {
  PreparedIncompleteBeta beta = prepareIncompleteBeta(a, b);
  if (!beta.shapesValid) return beta;
  beta.logGammaA = std::lgamma(static_cast<double>(a));
  beta.logGammaB = std::lgamma(static_cast<double>(b));
  beta.logGammaSum = std::lgamma(beta.sum);
  beta.logBeta = beta.logGammaB - beta.logGammaSum + beta.logGammaA;
  return beta;
}

// Poisson weight e^(−λ)·λ^K/K! and half-integer weight e^(−λ)·λ^(K+1/2)/Γ(K + 3/2) at
// the mode, for the double λ = δ²/2.
double poissonWeight(float K, double lambda) { return std::exp(K * std::log(lambda) - lambda - std::lgamma(K + 1.0)); }

double halfIntegerWeight(float K, double lambda) {
  return std::exp((K + 0.5) * std::log(lambda) - lambda - std::lgamma(K + 1.5));
}

// Below this the value is taken from the integral, which keeps its relative precision.
constexpr double kLowerTail = 1e-3;
// Beyond these the integral's peak is narrower than its position can resolve, or the
// integrand falls so slowly below its peak (like s^NU) that its sum takes thousands of
// steps: the mixtures' value stands.
constexpr float kSmallestTailDegrees = 0.1f;
constexpr float kLargestTailDegrees = 1e12f;

// F(t; NU, δ) for t > 0, with the constants of one sign of δ prepared.
Counted<double> upperSide(float t, const PreparedNoncentralStudentCdf& p,
                          const PreparedNoncentralStudentCdf::Side& side) {
  const BetaArgument arg = betaArgument(t, p.NU);
  if (static_cast<double>(t) * t < kNegligibleSquare && p.lambda < kLargestPoissonMean) return {side.base, 0};
  if (p.lambda == 0.0f) {
    const Counted<double> I = central(arg, p.first, p.firstExchanged);
    return {side.base + 0.5 * I.value, I.work};
  }
  if (!(p.lambda < kLargestPoissonMean)) return {kNaN, 0};

  const Counted<double> I1 = central(arg, p.first, p.firstExchanged);
  const Counted<double> I2 = central(arg, p.second, p.secondExchanged);
  const long work = I1.work + I2.work;
  if (std::isnan(I1.value) || std::isnan(I2.value)) return {kNaN, work};

  const BetaLogs logs = betaLogs(arg);
  const Mixture poisson{p.poissonWeight, I1.value, betaStep(logs, p.first)};
  const Mixture halves{p.halfIntegerWeight, I2.value, betaStep(logs, p.second)};
  return sumFromMode(side.base, side.sign, p.mode.K, p.exactLambda, arg.x, p.first.b, poisson, halves, work);
}

// F for t ≠ 0 and finite, from the side of t.
template <class UpperSide>
Counted<double> fromUpperSide(float t, UpperSide upper) {
  Counted<double> F = t > 0.0f ? upper(t, false) : upper(-t, true);
  if (t < 0.0f) F.value = 1.0 - F.value;
  F.value = std::clamp(F.value, 0.0, 1.0);
  return F;
}

}  // namespace

Counted<double> noncentralStudentCdfCounted(float t, float NU, float delta) {
  return evaluate(prepareNoncentralStudentCdf(NU, delta), t);
}

double noncentralStudentCdf(float t, float NU, float delta) { return noncentralStudentCdfCounted(t, NU, delta).value; }

PreparedNoncentralStudentCdf prepareNoncentralStudentCdf(float NU, float delta) {
  PreparedNoncentralStudentCdf p;
  p.NU = NU;
  p.delta = delta;
  p.parametersValid = parametersValid(NU, delta);
  if (!p.parametersValid) return p;
  if (delta == 0.0f) {
    p.central = prepareStudentCdf(NU);
    return p;
  }
  // The side of t > 0 is that of δ; t < 0 is taken as the side of −δ at −t.
  p.positive = {normalCdf(-delta), delta > 0.0f ? 1.0 : -1.0};
  p.negative = {normalCdf(delta), -delta > 0.0f ? 1.0 : -1.0};
  const float d2 = delta * delta;
  const float b = NU / 2.0f;
  p.lambda = d2 / 2.0f;
  if (p.lambda == 0.0f) {
    p.first = accurateBeta(0.5f, b);
    p.firstExchanged = exchangeShapes(p.first);
    return p;
  }
  if (!(p.lambda < kLargestPoissonMean)) return p;
  p.mode = poissonMode(p.lambda);
  const float K = p.mode.K;
  p.exactLambda = 0.5 * static_cast<double>(delta) * delta;
  p.first = accurateBeta(K + 0.5f, b);
  p.firstExchanged = exchangeShapes(p.first);
  p.second = accurateBeta(K + 1.0f, b);
  p.secondExchanged = exchangeShapes(p.second);
  p.poissonWeight = poissonWeight(K, p.exactLambda);
  p.halfIntegerWeight = halfIntegerWeight(K, p.exactLambda);
  return p;
}

Counted<double> evaluate(const PreparedNoncentralStudentCdf& p, float t) {
  if (std::isnan(t) || !p.parametersValid) return {kNaN, 0};
  if (p.delta == 0.0f) return evaluate(p.central, t);
  if (t == 0.0f) return {p.positive.base, 0};
  if (std::isinf(t)) return {t > 0.0f ? 1.0 : 0.0, 0};
  if (!(p.lambda < kLargestPoissonMean)) {
    // Beyond δ²/2 = 2^23 the mixtures' indices no longer count in single precision: the
    // whole distribution function comes from the integral, which needs no index.
    // The integral keeps its precision in a lower tail; above the median the value is 1
    // less the lower tail of −T, whose noncentrality is −δ.
    if (!(p.NU >= kSmallestTailDegrees && p.NU < kLargestTailDegrees)) return {kNaN, 0};
    const double lower = noncentralStudentLowerTail(t, p.NU, p.delta);
    if (std::isfinite(lower) && lower <= 0.5) return {std::max(lower, 0.0), 0};
    const double upper = noncentralStudentLowerTail(-t, p.NU, -p.delta);
    return {std::isfinite(upper) ? std::clamp(1.0 - upper, 0.0, 1.0) : kNaN, 0};
  }
  Counted<double> F =
      fromUpperSide(t, [&p](float u, bool mirrored) { return upperSide(u, p, mirrored ? p.negative : p.positive); });
  if (F.value < kLowerTail && p.NU >= kSmallestTailDegrees && p.NU < kLargestTailDegrees) {
    const double tail = noncentralStudentLowerTail(t, p.NU, p.delta);
    if (std::isfinite(tail)) F.value = tail;
  }
  return F;
}

}  // namespace numlib
