/*
 * Both go through log1p, since 1 − A formed first would round to 1 for A = 1E−20.
 */
#include "numlib/complement_logs.h"

#include <cmath>

namespace numlib {

double logOfComplement(float A) { return std::log1p(-static_cast<double>(A)); }

double minusLogOfComplement(float A) { return -std::log1p(-static_cast<double>(A)); }

}  // namespace numlib
