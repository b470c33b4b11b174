#include "numlib/hypergeometric_cdf.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numlib/log_gamma.h"
#include "numlib/single_precision_limits.h"

namespace numlib {

namespace {

constexpr double kNegligible = -60.0;

// What is summed: the distribution itself or one of its two complements.
struct SummedSide {
  float n;   // sample size
  float K;   // successes
  float R;   // upper summation bound
  float lo;  // lower end of the support
  bool complement;
};

// Where a sum of the distribution's own side comes out above 1 − kNearOne, the value is
// taken from the complement instead.
constexpr double kNearOne = 1e-3;

// The side whose sum is the complement 1 − F: the successes left out of the sample (n ≥ K)
// or the failures in it.
SummedSide complementOf(float n, float N, float K, float r) {
  return (n >= K) ? SummedSide{N - n, K, K - r - 1.0f, 0.0f, true} : SummedSide{n, N - K, n - r - 1.0f, 0.0f, true};
}

}  // namespace

Counted<double> hypergeometricCdfCounted(float& r, float& n, float N, float& K) {
  if (N <= 0.0f || n <= 0.0f || K <= 0.0f) return {1.0, 0};
  n = std::floor(n);
  K = std::floor(K);
  r = std::floor(r);
  if (std::isnan(r) || std::isnan(n) || std::isnan(N) || std::isnan(K) || !(N < kExactWholeLimit)) {
    return {std::numeric_limits<double>::quiet_NaN(), 0};
  }

  float lo = (N - K <= n) ? n + K - N : 0.0f;
  const float U = (n >= K) ? K : n;
  SummedSide side{n, K, r, lo, false};
  if (static_cast<double>(r) - lo / 2.0 >= U / 2.0) {
    if (r >= U) return {1.0, 0};
    side = complementOf(n, N, K, r);
  }
  if (r < side.lo) return {0.0, 0};

  long work = 0;
  // Rounding in the log-gamma values of large populations can take a sum a little past 1
  // (and its complement below 0): the result is clamped to [0, 1].
  auto finish = [&](double sum) {
    return Counted<double>{std::clamp(side.complement ? 1.0 - sum : sum, 0.0, 1.0), work};
  };

  // The sum of the terms of one side up to its bound R.
  auto sumOf = [&](const SummedSide& summed) -> double {
    const float nn = summed.n;
    const float KK = summed.K;
    const float R = summed.R;
    const double S = logGamma(KK + 1.0f) + logGamma(N - KK + 1.0f) + logGamma(nn + 1.0f) + logGamma(N - nn + 1.0f) -
                     logGamma(N + 1.0f);
    auto logTerm = [&](float i) {
      ++work;
      return S - logGamma(i + 1.0f) - logGamma(KK + 1.0f - i) - logGamma(nn + 1.0f - i) -
             logGamma(N - KK - nn + 1.0f + i);
    };

    // The first term whose logarithm exceeds −60. The logarithms rise from the lower end up
    // to the mode, so the first one is found by bisection over [lo, min(R, mode)]; past the
    // mode they fall again, so if none up to there exceeds −60, none up to R does.
    const float mode = std::floor(static_cast<float>((static_cast<double>(nn) + 1.0) * (KK + 1.0) / (N + 2.0)));
    const float top = std::min(R, std::max(mode, summed.lo));
    float first = summed.lo;
    double lp = logTerm(first);
    if (!(lp > kNegligible)) {
      const double lpTop = logTerm(top);
      if (!(lpTop > kNegligible)) return 0.0;
      float below = summed.lo;
      float above = top;
      lp = lpTop;
      while (above - below > 1.0f) {
        const float middle = std::floor((below + above) / 2.0f);
        const double lpMiddle = logTerm(middle);
        if (lpMiddle > kNegligible) {
          above = middle;
          lp = lpMiddle;
        } else {
          below = middle;
        }
      }
      first = above;
    }

    // Every later term up to R is added. Past the mode the terms only shrink; once one is
    // below a quarter of the last place of the sum, no later term can change the sum.
    double p = std::exp(lp);
    double sum = p;
    float i = first;
    while (i < R) {
      i += 1.0f;
      p = p * (static_cast<double>(KK) + 1.0 - i) * (static_cast<double>(nn) + 1.0 - i) /
          (static_cast<double>(i) * (static_cast<double>(N) - KK - nn + i));
      sum += p;
      ++work;
      if (i > mode + 1.0f && p < sum * 0x1p-54) break;
    }
    return sum;
  };

  double sum = sumOf(side);
  if (!side.complement && sum > 1.0 - kNearOne) {
    // The sum holds the value near 1 to the relative rounding of its terms' log-gamma
    // values (1E−7 for populations of millions), far more than the distance to 1: the
    // complement, summed itself, keeps that distance to its own relative rounding.
    side = complementOf(n, N, K, r);
    sum = sumOf(side);
  }
  return finish(sum);
}

double hypergeometricCdf(float& r, float& n, float N, float& K) { return hypergeometricCdfCounted(r, n, N, K).value; }

}  // namespace numlib
