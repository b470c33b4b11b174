/*
 * Finds the index and log weight from which mixtures are summed.
 */
#include "numlib/poisson_mode.h"

#include <cmath>

#include "numlib/log_gamma.h"

namespace numlib {

PoissonMode poissonMode(float lambda) {
  const float K = std::floor(lambda);
  // For lambda = 0.5, K is 0 and ln W_0 is −0.5, so the power contributes nothing.
  const double logPower = K == 0.0f ? 0.0 : K * std::log(static_cast<double>(lambda));
  return {lambda, K, logPower - lambda - logGamma(K + 1.0f)};
}

}  // namespace numlib
