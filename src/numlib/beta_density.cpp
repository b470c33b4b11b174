/*
 * Evaluates the beta density from a constant prepared once per pair of shapes, kept both as a
 * value and as a logarithm.
 */
#include "numlib/beta_density.h"

#include <cmath>

#include "numlib/log_gamma.h"

namespace numlib {

DensityConstant betaDensityConstant(float a, float b) {
  const float sum = a + b;
  const double logGammas = logGamma(sum) - logGamma(a) - logGamma(b);
  // For large shapes the exponential can overflow to infinity while the logarithm stays finite and
  // usable.
  return {.value = std::exp(logGammas), .log = logGammas};
}

double betaDensity(float x, float a, float b, const DensityConstant& C) {
  const double a1 = a - 1.0;
  const double b1 = b - 1.0;
  return directOrFromLogs(C.value, std::pow(x, a1) * std::pow(1.0 - x, b1), 1.0,
                          [&] { return C.log + logOfPower(x, a1) + logOfPower(1.0 - x, b1); });
}

float betaMode(float a, float b) {
  return static_cast<float>((static_cast<double>(a) - 1.0) / (static_cast<double>(b) - 2.0 + a));
}

}  // namespace numlib
