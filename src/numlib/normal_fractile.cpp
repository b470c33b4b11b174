/*
 * Widening sigma first makes both the product and the sum double.
 */
#include "numlib/normal_fractile.h"

namespace numlib {

double normalFractile(float mu, float sigma, float z) { return mu + static_cast<double>(sigma) * z; }

}  // namespace numlib
