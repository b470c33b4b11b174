/*
 * Builds the start fractile and the settings that parameter searches share; those for Nu are the
 * general ones with the tolerance fixed and an evaluation bound added.
 */
#include "solvers/degrees_of_freedom_search.h"

#include <cmath>

#include "numlib/normal_quantile.h"

namespace solvers {

float startFractile(float A) {
  const float z = numlib::normalQuantile(A);
  // A NaN would pass through the estimate's arithmetic and leave the search without a start.
  return std::isnan(z) ? -8.0f : z;
}

numlib::SearchSettings topOfLoopSettings(float start, float step, float tolerance, numlib::Trend trend) {
  numlib::SearchSettings s;
  s.start = start;
  s.step = step;
  s.tolerance = tolerance;
  s.toleranceTest = numlib::ToleranceTest::AtTopOfLoop;
  s.stopRule = numlib::StopRule::Below;
  s.differences = numlib::Differences::Double;
  s.trend = trend;
  return s;
}

numlib::SearchSettings degreesOfFreedomSettings(float start, float step, numlib::Trend trend) {
  numlib::SearchSettings s = topOfLoopSettings(start, step, kDegreesOfFreedomTolerance, trend);
  s.maxEvaluations = kDegreesOfFreedomEvaluationBound;
  return s;
}

}  // namespace solvers
