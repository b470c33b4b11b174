#pragma once

namespace numlib {

// The normal density with mean µ and deviation σ, exp(−(x − µ)²/(2σ²))/(√(2π)·σ), with π as
// the caller holds it.
double normalDensity(float x, float mu, float sigma, float pi);

}  // namespace numlib
