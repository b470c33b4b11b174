/*
 * Scales beta by π/√6, about 1.2825.
 */
#include "numlib/gumbel_deviation.h"

#include <cmath>

namespace numlib {

double gumbelDeviation(double beta) { return 4 * std::atan(1.0) * beta / std::sqrt(6.0); }

}  // namespace numlib
