#pragma once

#include <cmath>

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

// The sums of a mixture run from the mode outwards in both directions. A term below 1E−12
// ends a direction only when it is also at most 2^−30 of that direction's sum so far (the
// term at the mode included): in a lower tail the terms at the mode are far below 1E−12
// while the terms at smaller indices, whose central values are larger, add up to the whole
// value. Past their largest term the terms of a direction fall, faster and faster, so the
// rest after such a term is far below 1E−9 of the sum. Wherever the sum is at least 2^−10
// the second test follows from the first, and the sums end where they always did.
inline constexpr double kNegligibleTerm = 1e-12f;
inline constexpr double kNegligibleShare = 0x1p-30;

inline bool largeAgainst(double p, double S) { return S > 0.0 && p > kNegligibleShare * S; }

// Whether the sum downwards (indices K, K − 1, …) goes on after a term p with the sum S.
inline bool downwardGoesOn(double p, double S) { return p >= kNegligibleTerm || largeAgainst(p, S); }

// Whether the sum upwards goes on after a term p, with the sum S of the mode's term and
// the upward terms so far.
inline bool upwardGoesOn(double p, double S) { return p > kNegligibleTerm || largeAgainst(p, S); }

// The next term downwards, p·(j + 1)·(G + D)/(λ·G), with the factors taken in that order,
// unless p·(j + 1)·(G + D) falls below the normal doubles: far in a lower tail p and the
// central values are both tiny while their ratios are large, and the product would
// underflow to 0 and end the sum; the ratio is then formed first.
inline double nextDownwardTerm(double p, double jPlusOne, double centralBelow, double lambdaCentral) {
  const double product = p * jPlusOne * centralBelow;
  if (product >= 0x1p-1022 || !(p > 0.0)) return product / lambdaCentral;
  return p * (jPlusOne * centralBelow / lambdaCentral);
}

// The highest index a sum upwards reaches: there the weights have fallen below e^−128 of
// the weight at the mode, so no term of either test is left (every index stays below 2^24
// and exact). It also ends a sum whose central values were lost to rounding.
inline float upwardLimit(const PoissonMode& mode) {
  return mode.K + static_cast<float>(std::ceil(16.0 * std::sqrt(static_cast<double>(mode.lambda))) + 64.0);
}

}  // namespace numlib
