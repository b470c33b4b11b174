/*
 * Widening r to double first keeps the quotient and the root out of single precision.
 */
#include "numlib/gamma_moments.h"

#include <cmath>

namespace numlib {

double gammaMean(float r, float L) { return static_cast<double>(r) / L; }

double gammaDeviation(float r, float L) { return std::sqrt(static_cast<double>(r)) / L; }

}  // namespace numlib
