/*
 * Gets the Poisson sum from a single gamma tail.
 */
#include "numlib/poisson_cdf.h"

#include <limits>

#include "numlib/gamma_cdf.h"

namespace numlib {

double poissonCdf(float r, float m) {
  const float shape = r + 1.0f;
  // At r = 2^24 the float sum rounds back to r, and the double sum reveals it.
  if (static_cast<double>(shape) != static_cast<double>(r) + 1.0) return std::numeric_limits<double>::quiet_NaN();
  return 1.0 - gammaCdf(m, shape, 1.0f);
}

}  // namespace numlib
