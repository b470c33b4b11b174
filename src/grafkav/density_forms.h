#pragma once

#include <cmath>
#include <functional>
#include <string_view>

#include "grafkav/density_entry.h"
#include "grafkav/legend_fractiles.h"

namespace grafkav {

// Pieces the catalogue's densities share.

// The densities at the abscissae of the curve's steps, from `firstStep` to 500.
struct StepDensities {
  double largest = 0.0;  // the largest finite density, 0 when none is finite
  double smallest = 0.0;
};

StepDensities densitiesOverSteps(float L, float U, int firstStep, const std::function<double(float)>& density);

// The peak density M for a density that is unbounded at the left end of the range: the
// largest the curve reaches over its steps, so that the curve fills the frame and the
// vertical axis shows a density the graph really has.
float peakOverSteps(float L, float U, int firstStep, const std::function<double(float)>& density);

// A peak density M that the curve over its steps never meets is replaced by the largest
// density the curve reaches: a curve that never comes down to M would run wholly above the
// frame, and one that never comes up to within a tenth of M tops out far below its own mark,
// or lies flat on the axis (the mode stands left of the first step drawn: the Pareto's
// minimum, the F's and the inverted beta's 0 left of their 0.2 quantile, a log-normal mode far
// below its range). Any other M is kept.
float peakTheCurveMeets(float M, float L, float U, int firstStep, const std::function<double(float)>& density);

// The ends of a range that the single-precision searches found, kept where the standard
// scale shows the same labels as with the true fractiles trueL and trueU, and replaced by
// those (rounded to single precision) where the searches' error reaches the labels' digits
// (a scale of a million on an F fractile searched to 1E-4). True fractiles without a value
// leave the range as it is.
void keepScaleLabelsTrue(Graph& g, double trueL, double trueU);

// The range's ends found at the probabilities pL and pU, checked against their true
// fractiles (keepScaleLabelsTrue), which the legend then names as its two items, each after
// its closing text.
template <class Model>
void keepRangeEndsTrue(Graph& g, const Model& m, float pL, float pU, std::string_view closingL,
                       std::string_view closingU) {
  const double trueL = trueFractile(m, pL);
  const double trueU = trueFractile(m, pU);
  keepScaleLabelsTrue(g, trueL, trueU);
  g.addItem({.probability = pL, .closing = closingL, .value = trueL});
  g.addItem({.probability = pU, .closing = closingU, .value = trueU});
}

}  // namespace grafkav
