/*
 * Works the density out as a plain product of powers and falls back on logarithms where a factor
 * leaves the double range. The constant rests only on a, b and tau, so one DensityConstant can
 * serve many x; each density function must be handed the constant formed from the same three
 * parameters.
 */
#include "numlib/inverted_beta_density.h"

#include <cmath>

#include "numlib/log_gamma.h"

namespace numlib {

DensityConstant invertedBetaDensityConstant(float a, float b, float tau) {
  const double scale = tau;
  const float sum = a + b;
  const double logGammas = logGamma(sum) - logGamma(a) - logGamma(b);
  // Both forms are kept because the value can leave the double range while its logarithm stays
  // ordinary: tau = 1E30 with b = 20 needs 1E600, but b·ln(tau) is only about 1381.6.
  return {.value = std::pow(scale, static_cast<double>(b)) * std::exp(logGammas),
          .log = static_cast<double>(b) * std::log(scale) + logGammas};
}

double invertedBetaDensity(float x, float a, float b, float tau, const DensityConstant& C) {
  const double shapeA = a;
  const double shapeB = b;
  const double scale = tau;
  return directOrFromLogs(
      C.value, std::pow(x, shapeA - 1.0), std::pow(static_cast<double>(x) + scale, shapeA + shapeB), [&] {
        return C.log + logOfPower(x, shapeA - 1.0) - logOfPower(static_cast<double>(x) + scale, shapeA + shapeB);
      });
}

double invertedBetaModeDensity(float a, float b, float tau, const DensityConstant& C) {
  const double scale = tau;
  const float m = static_cast<float>((static_cast<double>(a) - 1.0) / (static_cast<double>(b) + 1.0) * scale);
  // For a = 1 the mode is m = 0 and pow(0, 0) is 1, so this comes to b/tau up to rounding.
  const double atMode = std::pow(m, static_cast<double>(a) - 1.0) /
                        std::pow(static_cast<double>(m) + scale, static_cast<double>(a) + b) * C.value;
  // An overflowed quotient, a NaN from inf/inf and an underflow to 0 all fail this test.
  return std::isfinite(atMode) && atMode > 0 ? atMode : invertedBetaDensity(m, a, b, tau, C);
}

double invertedBetaRelativeDensity(float x, float a, float b, float tau, const DensityConstant& C, float reference,
                                   double factor) {
  const double shapeA = a;
  const double shapeB = b;
  const double num = std::pow(x, shapeA - 1.0);
  const double den = std::pow(static_cast<double>(x) + tau, shapeA + shapeB);
  const double direct = num / (den * reference) * C.value * factor;
  // The factors are tested too, since the result alone would not show that one of them had already
  // lost its digits.
  if (heldInRange(num) && heldInRange(den) && heldInRange(C.value) && heldInRange(direct)) return direct;
  return factor * invertedBetaDensity(x, a, b, tau, C) / reference;
}

}  // namespace numlib
