#pragma once

namespace numlib {

// ln Γ(x) by Stirling's series after shifting x upwards to at least 10 (x ≤ 8) or by one
// (x > 8). The shift product is held in single precision, so results carry its rounding
// (ln Γ(0.5) = 0.5723649...). Defined for x > 0: returns NaN for x ≤ 0 and NaN, +inf for +inf.
double logGamma(float x);

}  // namespace numlib
