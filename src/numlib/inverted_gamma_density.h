#pragma once

namespace numlib {

// The density of λ/G for G gamma with shape r and rate 1:
// exp(−ln λ − ln Γ(r) + (r + 1)·ln(λ/x) − λ/x).
double invertedGammaDensity(float x, float r, float lambda);

}  // namespace numlib
