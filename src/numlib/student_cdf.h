#pragma once

#include "numlib/counted.h"

namespace numlib {

// Student's t distribution function with Nu degrees of freedom, through the incomplete
// beta function at t²/(t² + Nu) (rounded to single precision). t = 0 gives exactly 0.5.
// NaN for a NaN argument or Nu not positive.
double studentCdf(float t, float Nu);

Counted<double> studentCdfCounted(float t, float Nu);

}  // namespace numlib
