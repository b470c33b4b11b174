/*
 * Inverts the incomplete beta function by giving the step-halving search a function of the
 * position alone, with the shapes fixed.
 */
#include "numlib/beta_quantile.h"

#include <limits>

#include "numlib/incomplete_beta.h"
#include "numlib/noise_bounds.h"
#include "numlib/quantile_search.h"

namespace numlib {

Counted<double> betaQuantileCounted(float a, float b, float A) {
  // The negated comparisons also catch NaN, for which every ordered comparison is false.
  if (!(a > 0.0f) || !(b > 0.0f) || !(A >= 0.0f) || !(A <= 1.0f)) {
    return {std::numeric_limits<double>::quiet_NaN(), 0};
  }
  QuantileSearch q;
  q.start = 0.0f;
  q.step = 0.1f;
  q.tolerance = 1e-6f;
  q.stopRule = StopRule::AtOrBelow;
  q.positiveSupport = true;
  q.noise = betaNoise(a, b, 0.5f, std::numeric_limits<float>::infinity());
  // Prepared once outside the lambda, because the search evaluates it at many positions.
  const PreparedIncompleteBeta beta = prepareIncompleteBeta(a, b);
  const Counted<float> x = findQuantile([&beta](float u) { return evaluate(beta, u).value; }, A, q);
  return {static_cast<double>(x.value), x.work};
}

double betaQuantile(float a, float b, float A) { return betaQuantileCounted(a, b, A).value; }

}  // namespace numlib
