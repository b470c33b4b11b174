#pragma once

namespace numlib {

// The chi-square density with Nu degrees of freedom, from the gamma density of shape Nu/2
// (formed in single precision) and rate 1/2.
double chiSquareDensity(float x, float Nu);

// The density at the mode Nu − 2, for Nu > 2: the gamma's of shape Nu/2 and rate 1/2.
double chiSquareModeDensity(float Nu);

}  // namespace numlib
