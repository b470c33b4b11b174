#include "numlib/normal_quantile.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "numlib/certified_function.h"
#include "numlib/noise_bounds.h"
#include "numlib/normal_cdf.h"
#include "numlib/normal_cdf_signs.h"
#include "numlib/step_halving_search.h"

namespace numlib {

namespace {

// Every search from −8 with first step 1 walks through the whole positions −8, −7, …
// before its first crossing, whatever the level, and the far-left ones cost Φ the most
// series terms. Their values are computed once, by Φ itself, and kept.
constexpr int kFirstWhole = -8;
constexpr int kLastWhole = 9;

const std::array<double, kLastWhole - kFirstWhole + 1>& wholePositionValues() {
  static const auto values = [] {
    std::array<double, kLastWhole - kFirstWhole + 1> v{};
    for (int k = kFirstWhole; k <= kLastWhole; ++k) v[k - kFirstWhole] = normalCdf(static_cast<float>(k));
    return v;
  }();
  return values;
}

// Φ(z), from the kept values at the whole positions.
double cdf(float z) {
  if (z >= kFirstWhole && z <= kLastWhole) {
    const int whole = static_cast<int>(z);
    if (static_cast<float>(whole) == z) return wholePositionValues()[whole - kFirstWhole];
  }
  return normalCdf(z);
}

// The positions of the walk are the multiples of 2^−20 in [−8, 9], and it ends at the
// lower end of a crossing one such step wide. Where the differences A − Φ at these
// positions change sign once, from positive to not positive, the walk's answer is the
// last positive one, whatever path it takes there. The signs are known below and above
// the zone near the root (NormalCdfSigns); the few positions inside it are decided by the
// model or, where it cannot tell, by evaluating Φ. No answer where they do not change sign
// once (the walk then decides) or where the zone holds too many positions.
constexpr double kLatticeStep = 0x1p-20;
constexpr double kMostInside = 64.0;

std::optional<float> latticeAnswer(const NormalCdfSigns& signs, float A, long& evaluations) {
  // Indices of the last position known positive and the first known negative.
  const double low = std::floor((static_cast<double>(signs.below) + 8.0) / kLatticeStep);
  const double high = std::ceil((static_cast<double>(signs.above) + 8.0) / kLatticeStep);
  if (!(low >= 0.0) || !(high - low <= kMostInside)) return std::nullopt;
  double last = low;
  bool changed = false;
  for (double k = low + 1.0; k < high; k += 1.0) {
    const float z = static_cast<float>(-8.0 + k * kLatticeStep);
    KnownSign sign = knownSignNearRoot(signs, z);
    if (sign == KnownSign::Unknown) {
      ++evaluations;
      sign = static_cast<float>(A - cdf(z)) > 0.0f ? KnownSign::Positive : KnownSign::Negative;
    }
    if (sign == KnownSign::Positive) {
      if (changed) return std::nullopt;
      last = k;
    } else {
      changed = true;
    }
  }
  return static_cast<float>(-8.0 + last * kLatticeStep);
}

}  // namespace

Counted<float> normalQuantileCounted(float A) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  if (!(A > 0.0f) || !(A <= 1.0f)) return {kNaN, 0};

  SearchSettings s;
  s.start = -8.0f;
  s.step = 1.0f;
  s.tolerance = 1e-6f;
  s.differences = Differences::Single;
  s.trend = Trend::Rising;
  // Every position lies in [−8, 9]: 17 steps of 1 and two trials per halving at most.
  s.maxEvaluations = 200;
  // Where the sign of A − Φ is known at a position, Φ is not evaluated there: a value on
  // the same side of A (0 or 1) stands in for it, and the search takes the same steps.
  const NormalCdfSigns signs = normalCdfSigns(A);
  long evaluations = 0;
  if (signs.valid) {
    if (const std::optional<float> z = latticeAnswer(signs, A, evaluations)) return {*z, evaluations};
  }
  auto F = [&](float z) {
    switch (knownSign(signs, z)) {
      case KnownSign::Positive: return 0.0;
      case KnownSign::Negative: return 1.0;
      case KnownSign::Unknown: break;
    }
    ++evaluations;
    return cdf(z);
  };
  SearchResult r;
  if (signs.valid) {
    r = stepHalvingSearch(F, A, s);
  } else {
    NoiseBound bound;
    bound.noise = kNormalNoise;
    CertifiedFunction<decltype(F)> certified(F, A, bound, s.step, s.tolerance * 0x1p-6f);
    r = stepHalvingSearch(certified, A, s);
  }
  if (!r.usable()) return {kNaN, evaluations};
  return {r.position, evaluations};
}

float normalQuantile(float A) { return normalQuantileCounted(A).value; }

}  // namespace numlib
