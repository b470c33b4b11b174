#pragma once

#include <cmath>
#include <functional>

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

// A peak density M that the curve never comes down to (every density over the steps lies
// above it, so that the whole curve would run above the frame) is replaced by the
// largest density the curve reaches; any other M is kept.
float reachedPeak(float M, float L, float U, int firstStep, const std::function<double(float)>& density);

// The peak density M of a family whose density has its mode inside the range from some
// shape on (`hasMode`) and falls from the left end below it (gamma, Weibull, chi-square):
// the density at the mode; otherwise `atZero`, the density at 0 for the shape where the
// mode reaches 0, which a steeper curve passes near L (reachedPeak: unless it never comes
// down to it).
float modeOrEdgePeak(bool hasMode, const std::function<double()>& modeDensity, float atZero, float L, float U,
                     int firstStep, const std::function<double(float)>& density);

}  // namespace grafkav
