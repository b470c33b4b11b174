/*
 * Works in logarithms so that a large Nu cannot overflow the gamma function or the power.
 */
#include "numlib/chi_square_density.h"

#include <cmath>

#include "numlib/gamma_density.h"
#include "numlib/log_gamma.h"

namespace numlib {

double chiSquareDensity(float x, float Nu) {
  const float half = Nu / 2.0f;
  // Nu = 2 makes the power term vanish for x > 0, leaving e^(−x/2)/2.
  return std::exp(std::log(0.5) - logGamma(half) + (half - 1.0) * std::log(x / 2.0) - x / 2.0);
}

double chiSquareModeDensity(float Nu) { return gammaModeDensity(Nu / 2.0f, 0.5f); }

}  // namespace numlib
