/*
 * Delegates to the gamma series, whose rules for NaN and edge arguments therefore apply.
 */
#include "numlib/chi_square_cdf.h"

#include "numlib/gamma_cdf.h"

namespace numlib {

double chiSquareCdf(float x, float Nu) { return gammaCdf(x, Nu / 2.0f, 0.5f); }

}  // namespace numlib
