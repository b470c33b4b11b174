#include "numlib/inverted_beta_density.h"

#include <cmath>

#include "numlib/log_gamma.h"

namespace numlib {

DensityConstant invertedBetaDensityConstant(float a, float b, float tau) {
  const double scale = tau;
  const float sum = a + b;
  const double logGammas = logGamma(sum) - logGamma(a) - logGamma(b);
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

}  // namespace numlib
