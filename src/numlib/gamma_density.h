#pragma once

namespace numlib {

// The gamma density with shape r and rate λ, exp(ln λ − ln Γ(r) + (r − 1)·ln(λx) − λx).
double gammaDensity(float x, float r, float lambda);

}  // namespace numlib
