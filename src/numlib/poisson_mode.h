#pragma once

namespace numlib {

// Poisson mixing weights W_j = e^(−λ)·λ^j/j! of the noncentral distributions, about their
// mode. Mixtures are summed from the mode outwards with the recurrences
// W_(j−1) = W_j·j/λ and W_(j+1) = W_j·λ/(j + 1).
struct PoissonMode {
  float lambda;      // the mean λ
  float K;           // the mode: the integer part of λ
  double logWeight;  // ln W_K
};

// λ must be positive and below kLargestPoissonMean.
PoissonMode poissonMode(float lambda);

// The indices of a mixture are single-precision whole numbers. Below this mean every index
// the sums reach (at most about 2λ + 40 upwards) is still exact.
inline constexpr float kLargestPoissonMean = 8388608.0f;  // 2^23

}  // namespace numlib
