/*
 * Sums the logarithms of the density's factors and exponentiates once, so a large Γ(r) or power
 * cannot overflow on its own.
 */
#include "numlib/gamma_density.h"

#include <cmath>

#include "numlib/log_gamma.h"

namespace numlib {

double gammaDensity(float x, float r, float lambda) {
  const double shape = r;
  const double rate = lambda;
  return std::exp(std::log(rate) - logGamma(r) + (shape - 1.0) * std::log(rate * x) - rate * x);
}

double gammaModeDensity(float r, float lambda) {
  const double shape = r;
  const double rate = lambda;
  // At the mode λx = r − 1, so the rate remains only in ln λ: r = 2, λ = 1 gives e^−1.
  return std::exp(std::log(rate) - logGamma(r) + (shape - 1.0) * std::log(shape - 1.0) - shape + 1.0);
}

}  // namespace numlib
