#pragma once

// Constants of the closed-form plot ranges, all single precision.

namespace grafkav {

// The 0.995 and 0.90 quantiles of the standard normal distribution.
inline constexpr float kNormal995 = 2.58f;
inline constexpr float kNormal90 = 1.28f;
// Their thirds, worked out in single precision (0.85999995 and 0.42666665), for the
// Wilson-Hilferty quantiles.
inline constexpr float kNormal995Third = kNormal995 / 3.0f;
inline constexpr float kNormal90Third = kNormal90 / 3.0f;
inline constexpr float kOneNinth = 1.0f / 9.0f;
inline constexpr float kTwoNinths = 2.0f / 9.0f;
// Pulls the left end of a skewed range towards 0.
inline constexpr float kLeftEndDivisor = 100.0f;

}  // namespace grafkav
