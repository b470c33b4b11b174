#pragma once

namespace numlib {

// The fractile of the normal distribution with mean µ and deviation σ at the standard
// normal fractile z: µ + σ·z, in double precision.
double normalFractile(float mu, float sigma, float z);

}  // namespace numlib
