#pragma once

// Bounds on the noise of the computed distribution functions: how far F(u) can lie above
// F(v) for u < v. The quantiles hand them to their searches (QuantileSearch::noise), which
// then evaluate F only where the sign of A − F is not certain (certified_function.h).
// tests/numlib/noise_bounds_test.cpp checks each bound over dense grids of positions.

#include <cmath>
#include <initializer_list>
#include <limits>

namespace numlib {

// F(u) ≤ F(v) + noise for every u < v on the same side of each barrier, and
// F(u) ≤ F(v) + noise + jump for u and v on different sides: at a barrier the computation
// changes form, and the two forms need not meet within the noise. A barrier covers the
// positions within 2^−16 of it (relative), wherever exactly the change falls. noise 0: no
// bound is known, and every position is evaluated.
struct NoiseBound {
  static constexpr int kMostBarriers = 4;

  double noise = 0.0;
  double jump = 0.0;
  int barrierCount = 0;
  float barriers[kMostBarriers] = {};

  bool known() const { return noise > 0.0; }

  // No barrier lies between u and v (or within reach of either).
  bool sameSide(float u, float v) const {
    const float low = u < v ? u : v;
    const float high = u < v ? v : u;
    for (int i = 0; i < barrierCount; ++i) {
      const float reach = std::fabs(barriers[i]) * 0x1p-16f;
      if (low <= barriers[i] + reach && high >= barriers[i] - reach) return false;
    }
    return true;
  }
};

// normalCdf: its series, in z² formed exactly, and its lower tail from erfc each lie
// within kNormalSeriesError (1E−11, normal_cdf_signs.h) of Φ, and far closer in fact (about
// 1E−16): two values differ from the order of their positions by at most twice that bound,
// 2E−11, and 2^−34 ≈ 5.8E−11 covers it.
inline constexpr double kNormalNoise = 0x1p-34;

// The distribution functions built on the incomplete beta and gamma series (Student,
// Fisher-Snedecor, Beta, chi-square, and the noncentral chi-square and Snedecor mixtures):
// each value carries the rounding of a series of at most a few thousand terms and of a
// log-power a·ln x whose error grows with the shape a, and the mixtures drop terms below
// 1E−12. For shapes in [kSmallestCertifiedShape, kLargestCertifiedShape] all of this stays
// below 1E−10, under 2^−30 ≈ 9.3E−10.
inline constexpr double kSeriesNoise = 0x1p-30;
inline constexpr double kSmallestCertifiedShape = 0x1p-20;
inline constexpr double kLargestCertifiedShape = 0x1p14;

// The incomplete beta function changes series at x = ½, and both series carry the
// log-beta constant: the direct value is off by its error one way and the complementary one
// the other way, so F can fall by twice that error where it changes. The constant is formed
// in double precision (an error of about 1E−15); the allowance is far wider. Where the
// Student and Snedecor arguments change to their complement (½ and 2^−8) the two forms meet
// by construction, but the same allowance is made there.
inline constexpr double kSeriesJump = 0x1p-23;

// The noncentral Student sums stop on weights and terms below 1E−14 and 1E−16 and clip
// central values at 0: their values fall by up to about 4E−9 where those sums gain or lose
// a term.
inline constexpr double kNoncentralStudentNoise = 0x1p-23;

// The discrete distribution functions the calculator's whole-number searches walk over
// (binomial, hypergeometric, Poisson) for counts below 2^24: each value carries the
// rounding of log-gamma values and log-powers of the counts, of magnitude up to
// 2^24·ln 2^24 ≈ 2.8E8, in double precision (below 2E−7 across dense grids of counts in the
// millions), and the single-precision shift products of the log-gamma values of arguments
// up to 8 (up to about 2.4E−6 relative): 2^−15 ≈ 3.1E−5 leaves a factor above 10.
inline constexpr double kCountNoise = 0x1p-15;

inline bool certifiedShape(double shape) { return shape >= kSmallestCertifiedShape && shape <= kLargestCertifiedShape; }

// Beyond kLargestCertifiedShape the rounding of the log-power a·ln x (a single rounding of
// ln x, about 2^−53 of it, times a) grows with the shape: the gamma series and the
// noncentral chi-square mixtures fall by up to about 4.4E−15 times their largest shape (2.2E−8
// at shapes of 5E6), checked up to kLargestLargeShape. 2^−45 ≈ 2.8E−14 per unit of shape
// leaves a factor above 6, and meets kSeriesNoise at 2^15.
inline constexpr double kLargeShapeNoise = 0x1p-45;
inline constexpr double kLargestLargeShape = 0x1p23;

// kSeriesNoise where both shapes lie in the certified range, else no bound; no barriers.
inline NoiseBound seriesNoise(double smallestShape, double largestShape) {
  NoiseBound bound;
  if (certifiedShape(smallestShape) && certifiedShape(largestShape)) bound.noise = kSeriesNoise;
  return bound;
}

// seriesNoise, and beyond its shapes (up to kLargestLargeShape) the bound that grows with the
// largest shape.
inline NoiseBound largeShapeSeriesNoise(double smallestShape, double largestShape) {
  NoiseBound bound = seriesNoise(smallestShape, largestShape);
  if (!bound.known() && smallestShape >= kSmallestCertifiedShape && largestShape <= kLargestLargeShape) {
    bound.noise = std::fmax(kSeriesNoise, largestShape * kLargeShapeNoise);
  }
  return bound;
}

// The same with the barriers of an incomplete beta function whose argument crosses ½ at
// `half` and (for Student and Snedecor) reaches the complement 2^−8 at `tail`.
inline NoiseBound betaNoise(double smallestShape, double largestShape, float half, float tail) {
  NoiseBound bound = seriesNoise(smallestShape, largestShape);
  bound.jump = kSeriesJump;
  for (float barrier : {half, tail}) {
    if (std::isfinite(barrier)) bound.barriers[bound.barrierCount++] = barrier;
  }
  return bound;
}

// Student's t with Nu degrees of freedom: X = ½ at t² = Nu, where the tail from W takes
// over (kStudentComplement).
inline NoiseBound studentNoise(float Nu) {
  NoiseBound bound = betaNoise(0.5, Nu / 2.0, std::sqrt(Nu), std::numeric_limits<float>::quiet_NaN());
  for (int i = 0, n = bound.barrierCount; i < n; ++i) bound.barriers[bound.barrierCount++] = -bound.barriers[i];
  return bound;
}

// Fisher-Snedecor with N1 and N2: X = ½ at y = N2/N1, W = 2^−8 at y = 255·N2/N1.
inline NoiseBound snedecorNoise(double smallestShape, double largestShape, float N1, float N2) {
  return betaNoise(smallestShape, largestShape, N2 / N1, 255.0f * N2 / N1);
}

}  // namespace numlib
