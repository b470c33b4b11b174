#include "numlib/normal_quantile.h"

#include <array>
#include <limits>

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
    CertifiedFunction<decltype(F)> certified(F, A, kNormalNoise, s.step, s.tolerance * 0x1p-6f);
    r = stepHalvingSearch(certified, A, s);
  }
  if (!r.usable()) return {kNaN, evaluations};
  return {r.position, evaluations};
}

float normalQuantile(float A) { return normalQuantileCounted(A).value; }

}  // namespace numlib
