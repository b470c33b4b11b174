#include "grafkav/density_forms.h"

#include <limits>

#include "grafkav/graph_maps.h"

namespace grafkav {

StepDensities densitiesOverSteps(float L, float U, int firstStep, const std::function<double(float)>& density) {
  StepDensities out;
  out.smallest = std::numeric_limits<double>::infinity();
  for (int i = firstStep; i <= kCurveSteps; ++i) {
    const double f = density(stepAbscissa(L, U, static_cast<float>(i)));
    if (std::isnan(f)) continue;
    if (f < out.smallest) out.smallest = f;
    if (std::isfinite(f) && f > out.largest) out.largest = f;
  }
  return out;
}

float peakOverSteps(float L, float U, int firstStep, const std::function<double(float)>& density) {
  return static_cast<float>(densitiesOverSteps(L, U, firstStep, density).largest);
}

float reachedPeak(float M, float L, float U, int firstStep, const std::function<double(float)>& density) {
  const StepDensities d = densitiesOverSteps(L, U, firstStep, density);
  return d.smallest > M ? static_cast<float>(d.largest) : M;
}

float modeOrEdgePeak(bool hasMode, const std::function<double()>& modeDensity, float atZero, float L, float U,
                     int firstStep, const std::function<double(float)>& density) {
  if (hasMode) return static_cast<float>(modeDensity());
  return reachedPeak(atZero, L, U, firstStep, density);
}

}  // namespace grafkav
