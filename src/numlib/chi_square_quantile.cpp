#include "numlib/chi_square_quantile.h"

#include <cmath>
#include <limits>

#include "numlib/gamma_cdf.h"
#include "numlib/log_gamma.h"
#include "numlib/noise_bounds.h"
#include "numlib/normal_quantile.h"
#include "numlib/quantile_search.h"
#include "numlib/single_precision_limits.h"

namespace numlib {

namespace {

// A start from x0/2 needs at least x_low/(x0/2) steps to reach a fractile above x_low;
// below this ratio the walk would take thousands of steps.
constexpr double kSlowWalkRatio = 1.0 / 2048.0;

// 2·(A·Γ(a + 1))^(1/a) with a = Nu/2: since P(a, u) ≤ u^a/Γ(a + 1), the chi-square
// distribution function there is at most A, so the fractile is never below it.
double lowerBound(float shape, double A) {
  return 2.0 * std::exp((std::log(A) + logGamma(shape + 1.0f)) / shape);
}

// The fractile of the level A (held in double precision), from the Wilson–Hilferty value
// at the normal fractile z.
Counted<float> searched(float Nu, double A, Counted<float> z) {
  const double c = 0.22222222f;
  const double cn = c / Nu;
  const float x0 = static_cast<float>(Nu * std::pow(1.0 - cn + z.value * std::sqrt(cn), 3.0));

  const float shape = Nu / 2.0f;
  if (shape > kLargestShape) {
    // No gammaCdf to search on; the Wilson–Hilferty value is the fractile to single
    // precision there (R's qchisq at 2^25 degrees of freedom: off by less than 0.003 at
    // every level from 6.3E−16 to 1 − 1E−7, where the floats are 4 apart).
    const bool usable = x0 > 0.0f && std::isfinite(x0);
    return {usable ? x0 : std::numeric_limits<float>::quiet_NaN(), z.work};
  }
  const double low = lowerBound(shape, A);
  QuantileSearch q;
  q.start = x0 / 2.0f;
  q.tolerance = 1e-5f;
  if (!(x0 > 0.0f) || !std::isfinite(x0) || (std::isfinite(low) && q.start < low * kSlowWalkRatio)) {
    // Such fractiles lie near 0: the tolerance follows their size.
    q.start = static_cast<float>(low / 2.0);
    q.tolerance = std::fmin(1e-5f, q.start * 0x1p-20f);
  }
  q.step = q.start;
  q.positiveSupport = true;
  q.noise = seriesNoise(shape, shape);
  const PreparedGammaCdf F = prepareGammaCdf(shape, 0.5f);
  const Counted<float> x = findQuantile([&F](float u) { return evaluate(F, u).value; }, A, q);
  return {x.value, z.work + x.work};
}

bool degreesOfFreedomValid(float Nu) { return Nu > 0.0f && !std::isinf(Nu); }

}  // namespace

Counted<float> chiSquareQuantileCounted(float Nu, float A) {
  if (!degreesOfFreedomValid(Nu) || !(A > 0.0f) || !(A < 1.0f)) return {std::numeric_limits<float>::quiet_NaN(), 0};
  return searched(Nu, A, normalQuantileCounted(A));
}

float chiSquareQuantile(float Nu, float A) { return chiSquareQuantileCounted(Nu, A).value; }

Counted<float> chiSquareUpperQuantileCounted(float Nu, float Q) {
  if (!degreesOfFreedomValid(Nu) || !(Q > 0.0f) || !(Q < 1.0f)) return {std::numeric_limits<float>::quiet_NaN(), 0};
  const double level = 1.0 - static_cast<double>(Q);
  // The start from the normal fractile of the level in single precision, as for the lower
  // tail, or of Q itself where that level rounds to 1.
  const float single = static_cast<float>(level);
  Counted<float> z = normalQuantileCounted(single);
  if (!(single < 1.0f)) {
    z = normalQuantileCounted(Q);
    z.value = -z.value;
  }
  return searched(Nu, level, z);
}

float chiSquareUpperQuantile(float Nu, float Q) { return chiSquareUpperQuantileCounted(Nu, Q).value; }

}  // namespace numlib
