// With the noise bound of the discrete distribution functions the whole-number search
// locates the crossing from the values of F and evaluates its walk's probes only where
// their side is not certain. These tests compare it, bit for bit, with the search that
// evaluates every probe (tests/support) and, where F is monotone along the walk, with the
// literal step-by-step walk, on the discrete sections' own functions and starts: levels
// near 0 and 1, the far tails, levels that equal F at the answer itself (where the sign
// of A − F is decided by the last bits), and counts in the millions; and they check the
// noise bound itself over dense stretches of counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "numlib/noise_bounds.h"
#include "numlib/numlib.h"
#include "solvers/discrete_starts.h"
#include "solvers/whole_number_search.h"
#include "support/literal_whole_walk.h"
#include "support/strided_whole_search.h"

namespace solvers {
namespace {

using numlib::Trend;

// One search of a section with its parameters fixed: F of the searched value and the start
// the section takes for a level A.
struct Search {
  std::string name;
  std::function<double(float)> F;
  std::function<float(float A)> start;
  Trend trend;
  WholeSearchLimits limits{};
  // The literal walk is taken where the answer lies at most this many steps from the start.
  long literalSteps = 100000;
};

constexpr WholeSearchLimits kPopulationLimits = {std::numeric_limits<float>::denorm_min(), kLargestExactWhole - 1.0f};

float z(float A) { return numlib::normalQuantile(A); }

Search binomialN(float r, float p, long literalSteps = 100000) {
  return {"binomial n, r=" + std::to_string(r) + " p=" + std::to_string(p),
          [r, p](float n) { return numlib::binomialCdf(r, n, p); },
          [r, p](float A) { return binomialSampleSizeStart(z(A), r, p); },
          Trend::Falling,
          {},
          literalSteps};
}

Search binomialR(float n, float p, long literalSteps = 100000) {
  return {"binomial r, n=" + std::to_string(n) + " p=" + std::to_string(p),
          [n, p](float r) { return numlib::binomialCdf(r, n, p); },
          [n, p](float A) { return binomialSuccessesStart(z(A), n, p); },
          Trend::Rising,
          {},
          literalSteps};
}

double fh(float r, float n, float N, float K) { return numlib::hypergeometricCdf(r, n, N, K); }

Search hypergeometricK(float N, float n, float r, long literalSteps = 100000) {
  return {"hypergeometric K, N=" + std::to_string(N) + " n=" + std::to_string(n) + " r=" + std::to_string(r),
          [=](float K) { return fh(r, n, N, K); },
          [=](float A) { return hypergeometricSuccessesStart(N, hypergeometricFraction(z(A), r, n)); },
          Trend::Falling,
          {},
          literalSteps};
}

Search hypergeometricSample(float N, float K, float r, long literalSteps = 100000) {
  return {"hypergeometric n, N=" + std::to_string(N) + " K=" + std::to_string(K) + " r=" + std::to_string(r),
          [=](float n) { return fh(r, n, N, K); },
          [=](float A) { return hypergeometricSampleSizeStart(z(A), r, N, K); },
          Trend::Falling,
          {},
          literalSteps};
}

Search hypergeometricN(float n, float K, float r, long literalSteps = 100000) {
  return {"hypergeometric N, n=" + std::to_string(n) + " K=" + std::to_string(K) + " r=" + std::to_string(r),
          [=](float N) { return fh(r, n, N, K); },
          [=](float A) { return hypergeometricPopulationStart(K, hypergeometricFraction(z(A), r, n), n); },
          Trend::Rising,
          kPopulationLimits,
          literalSteps};
}

Search hypergeometricR(float n, float N, float K, long literalSteps = 100000) {
  return {"hypergeometric r, n=" + std::to_string(n) + " N=" + std::to_string(N) + " K=" + std::to_string(K),
          [=](float r) { return fh(r, n, N, K); },
          [=](float A) { return hypergeometricSuccessesInSampleStart(z(A), n, N, K); },
          Trend::Rising,
          {},
          literalSteps};
}

Search poissonR(float m, long literalSteps = 100000) {
  return {"poisson r, m=" + std::to_string(m),
          [m](float r) { return numlib::poissonCdf(r, m); },
          [m](float A) { return poissonCountStart(z(A), m); },
          Trend::Rising,
          {},
          literalSteps};
}

// Every field of the result but the count of evaluations, bit for bit.
void expectSame(const WholeSearchResult& got, const WholeSearchResult& expected, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(got.outcome, expected.outcome);
  EXPECT_EQ(got.direction, expected.direction);
  EXPECT_EQ(got.belowAtStart, expected.belowAtStart);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(got.start), std::bit_cast<std::uint32_t>(expected.start));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(got.value), std::bit_cast<std::uint32_t>(expected.value))
      << got.value << " " << expected.value;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(got.neighbour), std::bit_cast<std::uint32_t>(expected.neighbour))
      << got.neighbour << " " << expected.neighbour;
}

// Levels from the far tails to the middle, and those right at F of the answers found for
// the middle levels: the single-precision value of F at the pair and its neighbours.
std::vector<float> levels(const Search& s) {
  std::vector<float> A = {1e-30f, 1e-12f, 1e-7f, 1e-4f, 0.01f,   0.1f,       0.3f,
                          0.5f,   0.7f,   0.9f,  0.99f, 0.9999f, 0.9999999f, 0.99999994f};
  for (const float middle : {0.1f, 0.5f, 0.9f}) {
    const WholeSearchResult r = reference::stridedWholeSearch(s.F, middle, s.trend, s.start(middle), s.limits);
    if (r.outcome != numlib::SearchOutcome::Found) continue;
    for (const float v : {r.value, r.neighbour}) {
      const float at = static_cast<float>(s.F(v));
      if (!(at > 0.0f && at < 1.0f)) continue;
      A.push_back(at);
      A.push_back(std::nextafter(at, 0.0f));
      A.push_back(std::nextafter(at, 1.0f));
    }
  }
  return A;
}

// True when F never moves back by more than nothing along the walk from `from` to `to`
// (and eight steps beyond): the literal walk and the halving search then meet the same
// first value past A.
bool monotoneAlong(const Search& s, float from, float to) {
  const float unit = to >= from ? 1.0f : -1.0f;
  const bool rising = (s.trend == Trend::Rising) == (unit > 0.0f);
  double last = s.F(from);
  for (float v = from + unit; v != to + 9.0f * unit; v += unit) {
    if (!(v >= s.limits.lowest && v <= s.limits.highest)) break;
    const double f = s.F(v);
    if (rising ? f < last : f > last) return false;
    last = f;
  }
  return true;
}

// Compares the search with both references at every level; returns how many levels the
// literal walk was compared at.
int compareAtEveryLevel(const Search& s) {
  SCOPED_TRACE(s.name);
  int literalComparisons = 0;
  for (const float A : levels(s)) {
    const std::string what = "A = " + std::to_string(A);
    const float start = s.start(A);
    const WholeSearchResult got = wholeNumberSearch(s.F, A, s.trend, start, s.limits, numlib::kCountNoise);
    const WholeSearchResult strided = reference::stridedWholeSearch(s.F, A, s.trend, start, s.limits);
    expectSame(got, strided, what + " (every probe)");
    // Locating the crossing costs a dozen evaluations at most where it certifies nothing.
    EXPECT_LE(got.evaluations, strided.evaluations + 12) << what;
    // The literal walk where the answer is near enough to walk to and F is monotone there.
    const double distance = std::fabs(static_cast<double>(strided.value) - strided.start);
    if (strided.outcome != numlib::SearchOutcome::Found || distance > static_cast<double>(s.literalSteps)) continue;
    if (!monotoneAlong(s, strided.start, strided.value)) continue;
    const std::optional<WholeSearchResult> walked =
        literal::wholeWalk(s.F, A, s.trend, start, s.limits, s.literalSteps + 1);
    if (!walked) continue;
    expectSame(got, *walked, what + " (literal)");
    ++literalComparisons;
  }
  return literalComparisons;
}

// The largest amount by which F moves back along a stretch of `width` counts on each side
// of `centre`, in the direction in which it rises or falls.
double largestStepBack(const Search& s, float centre, long width) {
  const bool rising = s.trend == Trend::Rising;
  double extreme = rising ? -1.0 : 2.0;
  double worst = 0.0;
  for (long k = -width; k <= width; ++k) {
    const float v = centre + static_cast<float>(k);
    if (!(v >= s.limits.lowest && v <= s.limits.highest) || v < 0.0f) continue;
    const double f = s.F(v);
    if (std::isnan(f)) continue;
    worst = std::fmax(worst, rising ? extreme - f : f - extreme);
    extreme = rising ? std::fmax(extreme, f) : std::fmin(extreme, f);
  }
  return worst;
}

struct Family {
  std::string name;
  std::vector<Search> searches;
};

class WholeSearchPredictions : public testing::TestWithParam<Family> {};

TEST_P(WholeSearchPredictions, GiveTheResultOfTheLiteralWalkAndOfTheStridedSearch) {
  int literalComparisons = 0;
  for (const Search& s : GetParam().searches) literalComparisons += compareAtEveryLevel(s);
  // The literal walk is the reference of most levels, not only of a few.
  EXPECT_GT(literalComparisons, 10);
}

// The noise bound holds with room to spare: across the stretch around each answer F moves
// back by far less than it.
TEST_P(WholeSearchPredictions, MoveBackByLessThanTheNoiseBound) {
  for (const Search& s : GetParam().searches) {
    SCOPED_TRACE(s.name);
    for (const float A : {1e-6f, 0.001f, 0.1f, 0.5f, 0.9f, 0.999f, 0.999999f}) {
      const WholeSearchResult r = reference::stridedWholeSearch(s.F, A, s.trend, s.start(A), s.limits);
      if (r.outcome != numlib::SearchOutcome::Found) continue;
      EXPECT_LT(largestStepBack(s, r.value, std::min(s.literalSteps, 1000L)), numlib::kCountNoise / 16) << A;
    }
  }
}

// A start a few hundred values from the answer, with counts in the millions: the walk of
// 23 probes evaluates F at a handful of them.
TEST(WholeSearchPredictions, EvaluateAHandfulOfTheWalksProbesNearAFarAnswer) {
  const Search s = hypergeometricK(1e7f, 1e6f, 3e5f);
  const float A = 0.9f;
  const WholeSearchResult strided = reference::stridedWholeSearch(s.F, A, s.trend, s.start(A), s.limits);
  const WholeSearchResult got = wholeNumberSearch(s.F, A, s.trend, s.start(A), s.limits, numlib::kCountNoise);
  expectSame(got, strided, s.name);
  EXPECT_GT(std::fabs(got.value - got.start), 300.0f);
  EXPECT_EQ(strided.evaluations, 23);
  EXPECT_LE(got.evaluations, 8);
}

// Counts from a handful to the millions; the far-start cases start from 2^24 − 1 or 0.
INSTANTIATE_TEST_SUITE_P(
    Sections, WholeSearchPredictions,
    testing::Values(Family{"BinomialN",
                           {binomialN(0, 0.3f), binomialN(3, 0.3f), binomialN(5, 0.01f), binomialN(50, 0.5f),
                            binomialN(5000, 0.001f, 2000), binomialN(2e6f, 0.4f, 200)}},
                    Family{"BinomialR",
                           {binomialR(10, 0.3f), binomialR(1000, 0.01f), binomialR(1e5f, 0.5f),
                            binomialR(3e6f, 0.1f, 200), binomialR(1e7f, 0.3f, 100)}},
                    Family{"HypergeometricK",
                           {hypergeometricK(50, 10, 2), hypergeometricK(1000, 100, 0), hypergeometricK(1e5f, 500, 50),
                            hypergeometricK(5e6f, 2000, 400, 3000), hypergeometricK(1e7f, 1e6f, 3e5f, 400)}},
                    Family{"HypergeometricSample",
                           {hypergeometricSample(50, 8, 2), hypergeometricSample(1e4f, 100, 3),
                            hypergeometricSample(1e7f, 1e6f, 1000, 2000), hypergeometricSample(1e7f, 3e6f, 3e5f, 200)}},
                    Family{"HypergeometricN",
                           {hypergeometricN(10, 8, 2), hypergeometricN(10, 5, 0), hypergeometricN(200, 50, 10),
                            hypergeometricN(2000, 1e6f, 400, 3000), hypergeometricN(1e6f, 3e6f, 3e5f, 200)}},
                    Family{"HypergeometricR",
                           {hypergeometricR(10, 50, 8), hypergeometricR(500, 1000, 500),
                            hypergeometricR(2000, 5e6f, 1e6f), hypergeometricR(2e6f, 1e7f, 4e6f, 200)}},
                    Family{"PoissonR",
                           {poissonR(3), poissonR(0.01f), poissonR(1000), poissonR(5e6f, 300), poissonR(1.6e7f, 300)}}),
    [](const testing::TestParamInfo<Family>& info) { return info.param.name; });

}  // namespace
}  // namespace solvers
