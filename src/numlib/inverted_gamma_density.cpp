/*
 * Adds the logarithms of all factors and exponentiates once, so that a large gamma value or power
 * cannot overflow before the other factors offset it.
 */
#include "numlib/inverted_gamma_density.h"

#include <cmath>

#include "numlib/log_gamma.h"

namespace numlib {

double invertedGammaDensity(float x, float r, float lambda) {
  const double shape = r;
  const double scale = lambda;
  return std::exp(-std::log(scale) - logGamma(r) + (shape + 1.0) * std::log(scale / x) - scale / x);
}

double invertedGammaModeDensity(float r, float lambda) {
  const double shape = r;
  return std::exp(-std::log(static_cast<double>(lambda)) - logGamma(r) + (shape + 1.0) * std::log(shape + 1.0) - shape -
                  1.0);
}

}  // namespace numlib
