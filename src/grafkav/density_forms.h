#pragma once

#include <cmath>
#include <functional>

namespace grafkav {

// Pieces the catalogue's densities share.

// C·num/den, a density written as a constant times powers, where all three parts and the
// result have positive finite values; where one of them over- or underflows the double range (a constant
// of e^800 for large degrees of freedom, a power of a base above 1 with an exponent of
// 1000), the density from its logarithm, exp(logForm()), which has no such parts. The
// direct form keeps the digits of every graph whose parts have values.
template <class LogForm>
double directOrFromLogs(double C, double num, double den, LogForm&& logForm) {
  auto held = [](double v) { return std::isfinite(v) && v > 0.0; };
  if (held(C) && held(num) && held(den)) {
    // The product can still leave the range on the way (C·num above the largest double).
    const double f = C * num / den;
    if (held(f)) return f;
  }
  return std::exp(logForm());
}

// ln(base^exponent) = exponent·ln(base) for the logarithmic forms, with x^0 = 1 also at
// x = 0 (the density of a shape of 1 at its end 0, or the F density of 2 numerator degrees
// of freedom at its mode 0).
inline double logOfPower(double base, double exponent) { return exponent == 0.0 ? 0.0 : exponent * std::log(base); }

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

}  // namespace grafkav
