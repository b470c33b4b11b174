/*
 * Handles gamma arguments under 2^−126 by passing logarithms. The fractile's result less ln 2 is
 * the lnU that the distribution function takes, and both give NaN outside that range.
 */
#include "numlib/gamma_leading_term.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace numlib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// ln 2^−126, the logarithm of the smallest normal float.
constexpr double kLogSmallestNormal = -126.0 * std::numbers::ln2;

// NaN fails the first comparison, so it is rejected too.
bool positiveFinite(float v) { return v > 0.0f && std::isfinite(v); }

}  // namespace

double chiSquareLogFractileBelowSingle(float Nu, float A) {
  if (!positiveFinite(Nu) || !(A > 0.0f) || !(A < 1.0f)) return kNaN;
  const double shape = static_cast<double>(Nu) / 2.0;
  // Solves u^shape/Γ(shape + 1) = A for ln u; the rate 1/2 then makes x = 2u.
  const double logU = (std::log(static_cast<double>(A)) + std::lgamma(shape + 1.0)) / shape;
  const double logX = std::log(2.0) + logU;
  // Nu = 0.01, A = 0.5 gives about −138.5, below the limit near −87.3, and is returned; Nu = 0.02
  // gives about −69.2, hence NaN.
  return logX < kLogSmallestNormal ? logX : kNaN;
}

double gammaCdfBelowSingle(double lnU, float r) {
  if (std::isnan(lnU) || !(lnU < kLogSmallestNormal) || !positiveFinite(r)) return kNaN;
  const double shape = r;
  return std::fmin(1.0, std::exp(shape * lnU - std::lgamma(shape + 1.0)));
}

}  // namespace numlib
