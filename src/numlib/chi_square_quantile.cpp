#include "numlib/chi_square_quantile.h"

#include <cmath>
#include <limits>

#include "numlib/gamma_cdf.h"
#include "numlib/log_gamma.h"
#include "numlib/noise_bounds.h"
#include "numlib/normal_quantile.h"
#include "numlib/quantile_search.h"

namespace numlib {

namespace {

// A start from x0/2 needs at least x_low/(x0/2) steps to reach a fractile above x_low;
// below this ratio the walk would take thousands of steps.
constexpr double kSlowWalkRatio = 1.0 / 2048.0;

// 2·(A·Γ(a + 1))^(1/a) with a = Nu/2: since P(a, u) ≤ u^a/Γ(a + 1), the chi-square
// distribution function there is at most A, so the fractile is never below it.
double lowerBound(float shape, float A) {
  return 2.0 * std::exp((std::log(static_cast<double>(A)) + logGamma(shape + 1.0f)) / shape);
}

}  // namespace

Counted<float> chiSquareQuantileCounted(float Nu, float A, ChiSquareVariant variant) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  if (!(Nu > 0.0f) || std::isinf(Nu) || !(A > 0.0f) || !(A < 1.0f)) return {kNaN, 0};

  const Counted<float> z = normalQuantileCounted(A);
  long evaluations = z.work;
  const double c = 0.22222222f;
  const double cn = c / Nu;
  const float x0 = static_cast<float>(Nu * std::pow(1.0 - cn + z.value * std::sqrt(cn), 3.0));
  if (variant == ChiSquareVariant::WilsonHilfertyAbove100 && Nu > 100.0f && std::isfinite(x0)) return {x0, evaluations};

  const float shape = Nu / 2.0f;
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
  return {x.value, evaluations + x.work};
}

float chiSquareQuantile(float Nu, float A, ChiSquareVariant variant) {
  return chiSquareQuantileCounted(Nu, A, variant).value;
}

}  // namespace numlib
