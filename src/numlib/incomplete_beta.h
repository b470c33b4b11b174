#pragma once

#include "numlib/counted.h"

namespace numlib {

// Regularized incomplete beta function I_x(a, b) by its power series: directly for
// x ≤ 0.5, through I_x(a, b) = 1 − I_(1−x)(b, a) above. x ≤ 0 gives 0, x ≥ 1 gives 1.
// The running counters of the series are single precision. Returns NaN where no value can
// be formed: a NaN argument, a or b not positive or infinite, or a series that still needs
// terms when its single-precision counters have stopped growing (a + b or a shape beyond
// 2^24).
double incompleteBeta(float x, float a, float b);

// The same, with the number of series terms it took.
Counted<double> incompleteBetaCounted(float x, float a, float b);

}  // namespace numlib
