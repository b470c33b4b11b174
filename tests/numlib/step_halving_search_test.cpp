#include "numlib/step_halving_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "numlib/binomial_cdf.h"
#include "numlib/normal_cdf.h"

namespace {

using numlib::Differences;
using numlib::SearchOutcome;
using numlib::SearchResult;
using numlib::SearchSettings;
using numlib::StopRule;
using numlib::ToleranceTest;
using numlib::Trend;

// F(u) = u, recording every position it is asked for.
struct Identity {
  std::vector<float>* positions;
  double operator()(float u) const {
    positions->push_back(u);
    return u;
  }
};

SearchSettings settings(float start, float step, float tolerance) {
  SearchSettings s;
  s.start = start;
  s.step = step;
  s.tolerance = tolerance;
  return s;
}

// Traced by hand for F(u) = u, A = 0.3, start 0, first step 1, tolerance 0.25:
//   at a crossing:   F(0), F(1) cross → ½, F(½) cross → ¼, F(¼) no crossing → u = ¼,
//                    ½ again (its difference is kept, F is not asked) cross, ¼ is not
//                    below 0.25 → ⅛, F(⅜) cross, ⅛ < 0.25 → ¼.
//   h ≤ tolerance:   the same up to ½ from u = ¼, where ¼ ≤ 0.25 already ends it.
//   at the top:      while h ≥ 0.25: F(1) cross → ½, F(½) cross → ¼, F(¼) → u = ¼,
//                    ½ again cross → ⅛; the loop ends without trying ⅛.
TEST(StepHalvingSearch, TheThreeFormsOfTheToleranceTest) {
  struct Case {
    ToleranceTest test;
    StopRule rule;
    std::vector<float> positions;
  };
  const Case cases[] = {
      {ToleranceTest::AtCrossing, StopRule::Below, {0.0f, 1.0f, 0.5f, 0.25f, 0.375f}},
      {ToleranceTest::AtCrossing, StopRule::AtOrBelow, {0.0f, 1.0f, 0.5f, 0.25f}},
      {ToleranceTest::AtTopOfLoop, StopRule::Below, {0.0f, 1.0f, 0.5f, 0.25f}},
  };
  for (const Case& c : cases) {
    std::vector<float> seen;
    SearchSettings s = settings(0.0f, 1.0f, 0.25f);
    s.toleranceTest = c.test;
    s.stopRule = c.rule;
    const SearchResult r = numlib::stepHalvingSearch(Identity{&seen}, 0.3, s);
    EXPECT_EQ(r.outcome, SearchOutcome::Found);
    EXPECT_EQ(r.position, 0.25f);
    EXPECT_TRUE(r.crossed);
    EXPECT_EQ(seen, c.positions);
    EXPECT_EQ(r.evaluations, static_cast<long>(c.positions.size()));
  }
}

// The search as written out step by step, asking F at every step, also where it comes
// back to the upper end of the last crossing.
template <class F>
SearchResult searchAskingEveryTime(F&& function, double A, const SearchSettings& s) {
  SearchResult r;
  auto difference = [&](float u) {
    ++r.evaluations;
    const double d = A - function(u);
    return s.differences == Differences::Single ? static_cast<double>(static_cast<float>(d)) : d;
  };
  float u = s.start;
  float h = s.step;
  double d1 = difference(u);
  const bool atTop = s.toleranceTest == ToleranceTest::AtTopOfLoop;
  auto below = [&](float step) { return s.stopRule == StopRule::Below ? step < s.tolerance : step <= s.tolerance; };
  for (;;) {
    if (atTop && below(h)) break;
    const float v = u + h;
    if (v == u) {
      r.outcome = SearchOutcome::Stalled;
      return r;
    }
    const double d2 = difference(v);
    if ((d1 > 0.0 && d2 > 0.0) || (d1 < 0.0 && d2 < 0.0)) {
      d1 = d2;
      u = v;
      continue;
    }
    r.crossed = true;
    if (!atTop && below(h)) break;
    h = h / 2.0f;
  }
  r.outcome = SearchOutcome::Found;
  r.position = u;
  r.step = h;
  r.difference = d1;
  return r;
}

double fallingBinomial(float p) { return -numlib::binomialCdf(7, 20, p); }

// F, recording every position it is asked for.
struct Recorded {
  double (*F)(float);
  std::vector<float>* positions;
  double operator()(float u) const {
    positions->push_back(u);
    return F(u);
  }
};

// Keeping the difference at the upper end of the last crossing changes neither the
// positions visited nor the answer: only F is asked fewer times. Where every position is
// exact (whole steps halved, as in the normal fractile search) F is never asked twice for
// the same position; where positions are rounded (steps of 0.1) a step can still land on
// an older crossing's end, which is asked again.
TEST(StepHalvingSearch, AsksOncePerPositionAndEndsLikeTheSearchAskingEveryTime) {
  struct Case {
    double (*F)(float);
    float start, step, tolerance;
    ToleranceTest test;
    StopRule rule;
    Differences differences;
    double sign;  // targets are A·sign
    bool exactPositions;
  };
  const Case cases[] = {
      {numlib::normalCdf, -8.0f, 1.0f, 1e-6f, ToleranceTest::AtCrossing, StopRule::Below, Differences::Single, 1.0,
       true},
      {numlib::normalCdf, -8.0f, 1.0f, 1e-6f, ToleranceTest::AtCrossing, StopRule::AtOrBelow, Differences::Double, 1.0,
       true},
      {numlib::normalCdf, -6.0f, 0.75f, 1e-3f, ToleranceTest::AtTopOfLoop, StopRule::Below, Differences::Double, 1.0,
       true},
      {fallingBinomial, 0.0f, 0.1f, 1e-6f, ToleranceTest::AtCrossing, StopRule::Below, Differences::Double, -1.0,
       false},
  };
  for (const Case& c : cases) {
    for (double A = 0.01; A < 1.0; A += 0.0487) {
      SearchSettings s = settings(c.start, c.step, c.tolerance);
      s.toleranceTest = c.test;
      s.stopRule = c.rule;
      s.differences = c.differences;
      std::vector<float> positions;
      const SearchResult r = numlib::stepHalvingSearch(Recorded{c.F, &positions}, c.sign * A, s);
      const SearchResult everyTime = searchAskingEveryTime(c.F, c.sign * A, s);
      ASSERT_EQ(r.outcome, SearchOutcome::Found) << A;
      EXPECT_EQ(r.position, everyTime.position) << A;
      EXPECT_EQ(r.step, everyTime.step) << A;
      EXPECT_EQ(r.difference, everyTime.difference) << A;
      EXPECT_EQ(r.evaluations, static_cast<long>(positions.size())) << A;
      EXPECT_LT(r.evaluations, everyTime.evaluations) << A;
      if (c.exactPositions) {
        std::sort(positions.begin(), positions.end());
        EXPECT_TRUE(std::adjacent_find(positions.begin(), positions.end()) == positions.end()) << c.start << " " << A;
      }
    }
  }
}

// The binomial p search of the calculator: start 0, step 0.1, stop h < 1E−6, F falling.
// Its answer is the largest scanned p with Fb > A, within the final step 0.1·2^−17 of
// the root.
TEST(StepHalvingSearch, BinomialSearchForP) {
  struct Case {
    float r, n, A;
  };
  const Case cases[] = {{3, 10, 0.5f}, {0, 1, 0.05f}, {7, 20, 0.9f}};
  for (const Case& c : cases) {
    SearchSettings s = settings(0.0f, 0.1f, 1e-6f);
    s.trend = Trend::Falling;
    const SearchResult r = numlib::stepHalvingSearch([&](float p) { return numlib::binomialCdf(c.r, c.n, p); }, c.A, s);
    ASSERT_EQ(r.outcome, SearchOutcome::Found) << c.A;
    EXPECT_GT(numlib::binomialCdf(c.r, c.n, r.position), c.A);
    EXPECT_LE(numlib::binomialCdf(c.r, c.n, r.position + 0.1f * 0x1p-17f), c.A);
  }
  // r = 0, n = 1: Fb = 1 − p, so p = 1 − A lies just above the answer. A = 0.05 walks past
  // 0.9000001 to 1.0000001, where Fb is 0.
  SearchSettings s = settings(0.0f, 0.1f, 1e-6f);
  const SearchResult r = numlib::stepHalvingSearch([](float p) { return numlib::binomialCdf(0, 1, p); }, 0.05f, s);
  EXPECT_GT(r.position, 0.95f - 1e-6f);
  EXPECT_LE(r.position, 0.95f);
}

TEST(StepHalvingSearch, SinglePrecisionDifferencesCanVanish) {
  // A − F = 1E−50 before u = 2: zero in single precision, which counts as a crossing at
  // the start; in double precision the search walks on to the step at 2.
  auto F = [](float u) { return u < 2.0f ? 0.0 : 1.0; };
  SearchSettings s = settings(0.0f, 1.0f, 0.1f);
  s.differences = Differences::Single;
  EXPECT_EQ(numlib::stepHalvingSearch(F, 1e-50, s).position, 0.0f);
  s.differences = Differences::Double;
  const SearchResult r = numlib::stepHalvingSearch(F, 1e-50, s);
  EXPECT_GE(r.position, 1.9f);
  EXPECT_LT(r.position, 2.0f);
}

TEST(StepHalvingSearch, ExactRootAtTheStart) {
  std::vector<float> seen;
  const SearchResult r = numlib::stepHalvingSearch(Identity{&seen}, 0.0, settings(0.0f, 1.0f, 1e-3f));
  EXPECT_EQ(r.outcome, SearchOutcome::Found);
  EXPECT_EQ(r.position, 0.0f);
}

TEST(StepHalvingSearch, NegativeStepEndsAtTheSideItCameFrom) {
  std::vector<float> seen;
  SearchSettings s = settings(0.0f, -1.0f, 1e-3f);
  s.trend = Trend::Rising;
  const SearchResult r = numlib::stepHalvingSearch(Identity{&seen}, -2.3, s);
  EXPECT_EQ(r.outcome, SearchOutcome::Found);
  EXPECT_GE(r.position, -2.3f);
  EXPECT_LT(r.position, -2.3f + 1e-3f);
}

TEST(StepHalvingSearch, StallWhileWalkingHasFoundNothing) {
  // At 1E8 the spacing of single-precision numbers is 8: a step of 1 leaves u where it is.
  std::vector<float> seen;
  const SearchResult r = numlib::stepHalvingSearch(Identity{&seen}, 2e8, settings(1e8f, 1.0f, 1e-5f));
  EXPECT_EQ(r.outcome, SearchOutcome::Stalled);
  EXPECT_FALSE(r.crossed);
  EXPECT_FALSE(r.usable());
  EXPECT_EQ(r.evaluations, 1);
}

TEST(StepHalvingSearch, StallAfterACrossingIsTheBestSinglePrecisionAnswer) {
  std::vector<float> seen;
  const double root = 1e8 + 3.0;  // between the single-precision neighbours 1E8 and 1E8 + 8
  const SearchResult r = numlib::stepHalvingSearch(Identity{&seen}, root, settings(0.0f, 1e7f, 1e-5f));
  EXPECT_EQ(r.outcome, SearchOutcome::Stalled);
  EXPECT_TRUE(r.crossed);
  EXPECT_TRUE(r.usable());
  EXPECT_EQ(r.position, 1e8f);
  EXPECT_LT(r.evaluations, 100);
}

TEST(StepHalvingSearch, ZeroStepStallsAtOnce) {
  std::vector<float> seen;
  const SearchResult r = numlib::stepHalvingSearch(Identity{&seen}, 1.0, settings(0.0f, 0.0f, 1e-5f));
  EXPECT_EQ(r.outcome, SearchOutcome::Stalled);
  EXPECT_FALSE(r.crossed);
}

TEST(StepHalvingSearch, RootBehindTheStart) {
  struct Case {
    Trend trend;
    float step;
    double target;
  };
  // F(u) = u from 0: the root −1 lies behind a forward step, the root 1 behind a backward one.
  const Case cases[] = {{Trend::Rising, 1.0f, -1.0}, {Trend::Rising, -1.0f, 1.0}};
  for (const Case& c : cases) {
    std::vector<float> seen;
    SearchSettings s = settings(0.0f, c.step, 1e-5f);
    s.trend = c.trend;
    const SearchResult r = numlib::stepHalvingSearch(Identity{&seen}, c.target, s);
    EXPECT_EQ(r.outcome, SearchOutcome::StartBeyondRoot);
    EXPECT_EQ(r.evaluations, 1);
    EXPECT_EQ(r.startDifference, c.target);
  }
  // A falling F from 0 with target above F(0): the root lies behind.
  SearchSettings s = settings(0.0f, 1.0f, 1e-5f);
  s.trend = Trend::Falling;
  EXPECT_EQ(numlib::stepHalvingSearch([](float u) { return -u; }, 1.0, s).outcome, SearchOutcome::StartBeyondRoot);
}

TEST(StepHalvingSearch, WalkOutOfTheSinglePrecisionRange) {
  const SearchResult r = numlib::stepHalvingSearch([](float) { return 0.0; }, 1.0, settings(0.0f, 1e37f, 1e-5f));
  EXPECT_EQ(r.outcome, SearchOutcome::NoCrossing);
  EXPECT_LT(r.evaluations, 40);
}

TEST(StepHalvingSearch, FirstStepBelowToleranceAtTheTopTriesNothing) {
  std::vector<float> seen;
  SearchSettings s = settings(0.0f, 1e-4f, 1e-3f);
  s.toleranceTest = ToleranceTest::AtTopOfLoop;
  const SearchResult r = numlib::stepHalvingSearch(Identity{&seen}, 1.0, s);
  EXPECT_EQ(r.outcome, SearchOutcome::NoCrossing);
  EXPECT_EQ(r.evaluations, 1);
}

TEST(StepHalvingSearch, EvaluationBound) {
  SearchSettings s = settings(0.0f, 1.0f, 1e-5f);
  s.maxEvaluations = 50;
  const SearchResult r = numlib::stepHalvingSearch([](float) { return 0.0; }, 1.0, s);
  EXPECT_EQ(r.outcome, SearchOutcome::EvaluationBound);
  EXPECT_EQ(r.evaluations, 50);
  EXPECT_EQ(r.position, 49.0f);
}

TEST(StepHalvingSearch, NaNEndsTheSearch) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(numlib::stepHalvingSearch([](float u) { return u < 3.0f ? 0.0 : nan; }, 1.0, settings(0, 1, 1e-5f)).outcome,
            SearchOutcome::Undefined);
  EXPECT_EQ(numlib::stepHalvingSearch([](float u) { return u; }, nan, settings(0, 1, 1e-5f)).outcome,
            SearchOutcome::Undefined);
  EXPECT_EQ(numlib::stepHalvingSearch([](float u) { return u; }, 1.0, settings(0, std::nanf(""), 1e-5f)).outcome,
            SearchOutcome::Undefined);
}

}  // namespace
