#pragma once

#include "numlib/counted.h"

namespace numlib {

// Hypergeometric distribution function P(X ≤ r) for a sample of n drawn without
// replacement from a population of N holding K successes. Replaces r, n and K in the
// caller's variables by their integer parts (floor); N is used as given. Sums the shorter
// side of the support, through the complementary distribution when r lies in its upper
// half, or when the sum of the lower side comes out above 1 − 1E−3 (its terms' rounding,
// 1E−7 of the value for populations of millions, would be all of the distance to 1);
// rounding that would take the result outside [0, 1] is clamped. N ≤ 0, n ≤ 0 or
// K ≤ 0 gives 1 before any flooring. NaN where no value can be
// formed: a NaN argument, or a population of 2^24 or more (its counts are no longer exact
// whole numbers in single precision).
double hypergeometricCdf(float& r, float& n, float N, float& K);

Counted<double> hypergeometricCdfCounted(float& r, float& n, float N, float& K);

}  // namespace numlib
