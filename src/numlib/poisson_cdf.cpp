#include "numlib/poisson_cdf.h"

#include "numlib/gamma_cdf.h"

namespace numlib {

double poissonCdf(float r, float m) { return 1.0 - gammaCdf(m, r + 1.0f, 1.0f); }

}  // namespace numlib
