#pragma once

namespace numlib {

// The density of λ/G for G gamma with shape r and rate 1:
// exp(−ln λ − ln Γ(r) + (r + 1)·ln(λ/x) − λ/x).
double invertedGammaDensity(float x, float r, float lambda);

// The density at the mode λ/(r + 1): exp(−ln λ − ln Γ(r) + (r + 1)·ln(r + 1) − r − 1).
double invertedGammaModeDensity(float r, float lambda);

}  // namespace numlib
