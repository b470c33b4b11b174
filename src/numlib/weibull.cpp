/*
 * Evaluates the Weibull distribution in closed form and inverts it for the fractile, the scale or
 * the shape. The inverses that take an area A start from minusLogOfComplement(A), so its behaviour
 * at very small areas carries over to them. The moments work on logarithms of Γ and take one of
 * three routes: a series for large shapes, plain Γ values while these stay finite, and logarithms
 * beyond that.
 */
#include "numlib/weibull.h"

#include <cmath>
#include <limits>

#include "numlib/log_gamma.h"
#include "numlib/single_precision_limits.h"

namespace numlib {

namespace {

// From this shape on the variance comes from the series.
constexpr float kSeriesShape = 10.0f;

// D = ln Γ(1 + e2) − 2 ln Γ(1 + e1) from ln Γ(1 + e) = −γe + Σ (−1)^k ζ(k) e^k / k (k ≥ 2),
// in double.
double logGammaDifference(double e2, double e1) {
  // ζ(2) .. ζ(25).
  constexpr double kZeta[] = {1.6449340668482264, 1.2020569031595943, 1.0823232337111382, 1.0369277551433699,
                              1.0173430619844491, 1.0083492773819228, 1.0040773561979443, 1.0020083928260822,
                              1.0009945751278181, 1.0004941886041195, 1.0002460865533080, 1.0001227133475785,
                              1.0000612481350587, 1.0000305882363070, 1.0000152822594087, 1.0000076371976379,
                              1.0000038172932650, 1.0000019082127166, 1.0000009539620339, 1.0000004769329868,
                              1.0000002384505027, 1.0000001192199260, 1.0000000596081891, 1.0000000298035035};
  constexpr double kEuler = 0.57721566490153286;
  // For e2 = 2·e1 this linear term cancels, so the result starts at order e1² without subtracting
  // two nearly equal logarithms. With e1 = 0.1 the sum is about 0.01437.
  double sum = -kEuler * (e2 - 2 * e1);
  double p2 = e2;
  double p1 = e1;
  double sign = 1;
  for (int k = 2; k <= 25; ++k) {
    p2 *= e2;
    p1 *= e1;
    sum += sign * kZeta[k - 2] * (p2 - 2 * p1) / k;
    sign = -sign;
  }
  return sum;
}

}  // namespace

double weibullCdf(double x, double w, double beta) { return 1 - std::exp(-std::pow(x / beta, w)); }

double weibullScale(float A, double x, double w) {
  const double power = std::pow(minusLogOfComplement(A), 1.0 / w);
  // The power can underflow for a small area and shape: 1E−10 to the power 100 (w = 0.01) is 0 in
  // double.
  return power > 0 ? x / power : std::numeric_limits<double>::infinity();
}

double weibullShape(float A, double x, double beta) {
  const double numerator = std::log(minusLogOfComplement(A));
  const double denominator = std::log(x / beta);
  return denominator != 0 ? numerator / denominator : 0.0;
}

double weibullFractile(float A, double w, double beta) { return beta * std::pow(minusLogOfComplement(A), 1 / w); }

double weibullLogFractile(float A, double w, double beta) {
  return std::log(beta) + std::log(minusLogOfComplement(A)) / w;
}

double weibullDensity(float x, double w, double beta) {
  const double z = x / beta;
  return w * std::pow(z, w - 1.0) / (beta * std::exp(std::pow(z, w)));
}

double weibullUpperTailFractile(float q, double w, double beta) {
  return std::pow(-std::log(static_cast<double>(q)), 1.0 / w) * beta;
}

double weibullModeDensity(double w, double beta) {
  const float q = static_cast<float>(1.0 - 1.0 / w);
  // At the mode (x/ß)^w = q, hence (x/ß)^(w−1) = q^q. For w = 2, q is 0.5 and the density about
  // 0.858/ß.
  return std::pow(q, static_cast<double>(q)) / (beta * std::exp(static_cast<double>(q))) * w;
}

double weibullRelativeDensity(float x, double w, double beta, float reference, double factor) {
  const double z = x / beta;
  return std::pow(z, w - 1.0) / (std::exp(std::pow(z, w)) * beta * reference) * w * factor;
}

WeibullMoments weibullMoments(float w, float beta) {
  constexpr float kBeyond = std::numeric_limits<float>::infinity();
  // Converting a double beyond the float range is undefined in C++, so a tiny shape gets infinity
  // explicitly.
  const float a1 = fitsSingle(1 + 1.0 / w) ? static_cast<float>(1 + 1.0 / w) : kBeyond;
  const float a2 = fitsSingle(1 + 2.0 / w) ? static_cast<float>(1 + 2.0 / w) : kBeyond;
  const double lg1 = logGamma(a1);
  const double lg2 = logGamma(a2);
  const double lnBeta = std::log(static_cast<double>(beta));
  WeibullMoments out;

  const double g1 = std::exp(lg1);
  out.mean = beta * g1;
  out.logMean = lnBeta + lg1;

  if (w >= kSeriesShape) {
    const double e1 = 1.0 / w;
    const double e2 = 2.0 / w;
    // The variance over ß² equals Γ(1 + 1/w)²·(e^D − 1), and expm1 keeps the digits of a small D.
    // For w = 10 the deviation is about 0.1145·ß.
    const double variance = g1 * g1 * std::expm1(logGammaDifference(e2, e1));
    out.deviation = beta * std::sqrt(std::fmax(variance, 0.0));
    return out;
  }

  const double g2 = std::exp(lg2);
  const double g1Squared = g1 * g1;
  // For w = 0.01 the arguments are 101 and 201; Γ(201) is about 7.9E374, beyond a double, so the
  // logarithms below take over and give about ln ß + 431.6.
  if (std::isfinite(g2) && std::isfinite(g1Squared)) {
    const double sigma = beta * std::sqrt(std::fmax(g2 - g1Squared, 0.0));
    if (std::isfinite(sigma)) {
      out.deviation = sigma;
      return out;
    }
  }
  if (!std::isfinite(lg2)) {
    out.deviationByLog = true;
    out.logDeviation = lg2;
  } else if (!(2 * lg1 < lg2)) {
    out.deviation = 0;
  } else {
    // ln σ = ln ß + (ln Γ(1 + 2/w) + ln(1 − Γ(1 + 1/w)²/Γ(1 + 2/w)))/2.
    out.deviationByLog = true;
    out.logDeviation = lnBeta + (lg2 + std::log1p(-std::exp(2 * lg1 - lg2))) / 2;
  }
  return out;
}

}  // namespace numlib
