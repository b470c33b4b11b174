#pragma once

// Bounds on the noise of the computed distribution functions: how far F(u) can lie above
// F(v) for u < v. The quantiles hand them to their searches (QuantileSearch::noise), which
// then evaluate F only where the sign of A − F is not certain (certified_function.h).
// tests/numlib/noise_bounds_test.cpp checks each bound over dense grids of positions.

namespace numlib {

// normalCdf: its series is summed in z² rounded to single precision, s = z²(1 + ε) with
// |ε| ≤ 2^−24, while its factor z is not rounded. That moves F by
// (z·φ(z) − Φ(z) + ½)·ε/2, at most 2^−26 ≈ 1.5E−8, with a sign that changes from one
// float z to the next; the series itself adds about 1E−15. Two values therefore differ
// from the order of their positions by at most 2^−25: 2^−24 leaves a factor 2.
inline constexpr double kNormalNoise = 0x1p-23;

// The distribution functions built on the incomplete beta and gamma series (Student,
// Fisher-Snedecor, Beta, chi-square) and their Poisson mixtures: each value carries the
// rounding of a series of at most a few thousand terms and of a log-power a·ln x whose
// error grows with the shape a, and the mixtures drop terms below 1E−12. For shapes in
// [kSmallestCertifiedShape, kLargestCertifiedShape] all of this stays below 1E−10, far
// below 2^−30 ≈ 9.3E−10. Outside that range the searches evaluate every position.
inline constexpr double kSeriesNoise = 0x1p-23;
inline constexpr double kSmallestCertifiedShape = 0x1p-20;
inline constexpr double kLargestCertifiedShape = 0x1p14;

inline bool certifiedShape(double shape) { return shape >= kSmallestCertifiedShape && shape <= kLargestCertifiedShape; }

// kSeriesNoise where every shape lies in the certified range, else 0 (no bound).
inline double seriesNoise(double shape1, double shape2) {
  return certifiedShape(shape1) && certifiedShape(shape2) ? kSeriesNoise : 0.0;
}

}  // namespace numlib
