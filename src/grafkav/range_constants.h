#pragma once

// Constants of the closed-form plot ranges, all single precision.

namespace grafkav {

// The 0.995 and 0.90 quantiles of the standard normal distribution.
inline constexpr float kNormal995 = 2.58f;
inline constexpr float kNormal90 = 1.28f;
// Pulls the left end of a skewed range towards 0.
inline constexpr float kLeftEndDivisor = 100.0f;

}  // namespace grafkav
