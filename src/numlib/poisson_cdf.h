#pragma once

namespace numlib {

// The Poisson distribution function Fpo(r/m) = Pr{X ≤ r} for the mean m, as
// 1 − gammaCdf(m, r + 1, 1) with r + 1 formed in single precision: 0 for r of −1 and
// below, where the gamma shape is not positive. NaN where r + 1 is not exact in single
// precision (r from 2^24 on): the shape would be that of a smaller r, and the value that of
// another count.
double poissonCdf(float r, float m);

}  // namespace numlib
