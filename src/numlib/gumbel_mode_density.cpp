/*
 * At the mode t = 1, so t/(exp(t)·ß) reduces to this value for both distributions.
 */
#include "numlib/gumbel_mode_density.h"

#include <cmath>

namespace numlib {

double gumbelModeDensity(double beta) { return std::exp(-1.0) / beta; }

}  // namespace numlib
