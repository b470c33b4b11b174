#include "numlib/normal_quantile.h"

#include <limits>

#include "numlib/normal_cdf.h"
#include "numlib/step_halving_search.h"

namespace numlib {

Counted<float> normalQuantileCounted(float A) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  if (!(A > 0.0f) || !(A <= 1.0f)) return {kNaN, 0};

  SearchSettings s;
  s.start = -8.0f;
  s.step = 1.0f;
  s.tolerance = 1e-6f;
  s.differences = Differences::Single;
  s.trend = Trend::Rising;
  // Every position lies in [−8, 9]: 17 steps of 1 and two trials per halving at most.
  s.maxEvaluations = 200;
  const SearchResult r = stepHalvingSearch(normalCdf, A, s);
  if (!r.usable()) return {kNaN, r.evaluations};
  return {r.position, r.evaluations};
}

float normalQuantile(float A) { return normalQuantileCounted(A).value; }

}  // namespace numlib
