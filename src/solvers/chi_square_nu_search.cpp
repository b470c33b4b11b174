/*
 * Turns A and x into a start and first step for the shared search over Nu.
 */
#include "solvers/chi_square_nu_search.h"

#include <cmath>

#include "numlib/chi_square_cdf.h"
#include "solvers/true_cdfs.h"

namespace solvers {

DegreesOfFreedomResult searchChiSquareNu(float A, float x) {
  const float z = startFractile(A);
  const double difference = 2.0 * std::sqrt(static_cast<double>(x) / 2.0) - z;
  const float Nu0 = static_cast<float>((difference * difference + 1.0) / 2.0);
  // The estimate is at least 0.5 by its form, so only NaN or overflow stops here. With x = 2 and z
  // = 0 it is (2² + 1)/2 = 2.5.
  if (!(std::isfinite(Nu0) && Nu0 > 0.0f)) return {.outcome = numlib::SearchOutcome::NoStart};
  // F(0) = gammaCdf(x, 0, 0.5) is 1, the limit the restart from 0 needs.
  auto F = [x](float Nu) { return numlib::chiSquareCdf(x, Nu); };
  auto exact = [x](float Nu) { return trueChiSquareCdf(x, Nu); };
  return searchFromEstimate(F, exact, A, Nu0 / 4.0f, Nu0, numlib::Trend::Falling);
}

}  // namespace solvers
