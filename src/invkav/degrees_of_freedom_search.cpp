/*
 * Supplies the start fractile and the settings for the step-halving walks that searchFromEstimate
 * runs, the first one and the rerun from 0 alike.
 */
#include "invkav/degrees_of_freedom_search.h"

#include <cmath>

#include "numlib/normal_quantile.h"

namespace invkav {

float startFractile(float A) {
  const float z = numlib::normalQuantile(A);
  // NaN would otherwise carry through any arithmetic on the start.
  return std::isnan(z) ? -8.0f : z;
}

numlib::SearchSettings degreesOfFreedomSettings(float start, float step, numlib::Trend trend) {
  numlib::SearchSettings s;
  s.start = start;
  s.step = step;
  s.tolerance = kDegreesOfFreedomTolerance;
  s.toleranceTest = numlib::ToleranceTest::AtTopOfLoop;
  s.stopRule = numlib::StopRule::Below;
  s.differences = numlib::Differences::Double;
  s.trend = trend;
  s.maxEvaluations = kDegreesOfFreedomEvaluationBound;
  return s;
}

}  // namespace invkav
