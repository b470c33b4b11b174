/*
 * Inverts the Snedecor distribution function by refusing unusable arguments, then handing
 * findQuantile the search settings and a function of y alone.
 */
#include "numlib/snedecor_quantile.h"

#include <limits>

#include "numlib/noise_bounds.h"
#include "numlib/quantile_search.h"
#include "numlib/snedecor_cdf.h"

namespace numlib {

Counted<float> snedecorQuantileCounted(float N1, float N2, float A) {
  if (!(N1 > 0.0f) || !(N2 > 0.0f) || !(A > 0.0f) || !(A < 1.0f)) {
    return {std::numeric_limits<float>::quiet_NaN(), 0};
  }
  QuantileSearch q;
  q.start = 0.01f;
  q.step = 10.0f;
  q.tolerance = 1e-4f;
  q.positiveSupport = true;
  q.noise = snedecorNoise(N1 / 2.0f, N2 / 2.0f, N1, N2);
  // Prepared once, outside the lambda, so that the search does not repeat the work for N1 and N2
  // at each y.
  const PreparedSnedecorCdf F = prepareSnedecorCdf(N1, N2);
  return findQuantile([&F](float y) { return evaluate(F, y).value; }, A, q);
}

float snedecorQuantile(float N1, float N2, float A) { return snedecorQuantileCounted(N1, N2, A).value; }

}  // namespace numlib
