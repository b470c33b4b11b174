/*
 * Scans a density over the curve's steps to settle the peak that scales the graph, and corrects a
 * range whose scale labels would be wrong. Both peak functions rest on the same scan of L to U, so
 * the range must be final before a peak is sought.
 */
#include "grafkav/density_forms.h"

#include <limits>

#include "grafkav/graph_maps.h"
#include "grafkav/scale_marks.h"

namespace grafkav {

namespace {

// The part of its peak mark a curve reaches at least, or the mark moves to the curve's top.
constexpr double kLowestPeakReached = 0.9;

}  // namespace

StepDensities densitiesOverSteps(float L, float U, int firstStep, const std::function<double(float)>& density) {
  StepDensities out;
  out.smallest = std::numeric_limits<double>::infinity();
  for (int i = firstStep; i <= kCurveSteps; ++i) {
    const double f = density(stepAbscissa(L, U, static_cast<float>(i)));
    if (std::isnan(f)) continue;
    if (f < out.smallest) out.smallest = f;
    // An infinite density, as at the left end of an unbounded curve, would make the peak infinite
    // and leave the graph undrawn.
    if (std::isfinite(f) && f > out.largest) out.largest = f;
  }
  return out;
}

float peakOverSteps(float L, float U, int firstStep, const std::function<double(float)>& density) {
  return static_cast<float>(densitiesOverSteps(L, U, firstStep, density).largest);
}

float peakTheCurveMeets(float M, float L, float U, int firstStep, const std::function<double(float)>& density) {
  const StepDensities d = densitiesOverSteps(L, U, firstStep, density);
  const bool neverDown = d.smallest > M;
  // For M = 2 the limit is 1.8: a top of 1.7 replaces M, 1.9 keeps it.
  const bool neverUp = d.largest < kLowestPeakReached * M;
  return neverDown || neverUp ? static_cast<float>(d.largest) : M;
}

void keepScaleLabelsTrue(Graph& g, double trueL, double trueU) {
  if (!std::isfinite(trueL) || !std::isfinite(trueU)) return;
  const float L = static_cast<float>(trueL);
  const float U = static_cast<float>(trueU);
  // Also keeps the range when both fractiles round to the same single.
  if (!(L < U) || standardScaleLabels(g.L, g.U) == standardScaleLabels(L, U)) return;
  g.L = L;
  g.U = U;
}

}  // namespace grafkav
