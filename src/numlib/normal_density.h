#pragma once

namespace numlib {

// The normal density with mean µ and deviation σ, exp(−(x − µ)²/(2σ²))/(√(2π)·σ), with π as
// the caller holds it.
double normalDensity(float x, float mu, float sigma, float pi);

// The density at the mode µ, 1/(√(2π)·σ).
double normalModeDensity(float sigma, float pi);

// factor·f(x)/f(0) for the standard normal density: factor·exp(−x²/2).
double standardNormalRelativeDensity(float x, double factor);

}  // namespace numlib
