#pragma once

namespace numlib {

// The gamma density with shape r and rate λ, exp(ln λ − ln Γ(r) + (r − 1)·ln(λx) − λx).
double gammaDensity(float x, float r, float lambda);

// The density at the mode (r − 1)/λ, for r > 1:
// exp(ln λ − ln Γ(r) + (r − 1)·ln(r − 1) − r + 1).
double gammaModeDensity(float r, float lambda);

}  // namespace numlib
