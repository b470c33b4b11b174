#pragma once

namespace numlib {

// The mean r/L and the deviation √r/L of the gamma distribution with shape r and rate L,
// in double precision.
double gammaMean(float r, float L);
double gammaDeviation(float r, float L);

}  // namespace numlib
