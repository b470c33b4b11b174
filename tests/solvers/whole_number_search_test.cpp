/*
 * Checks the search that finds, among positions one unit apart from a start, the neighbouring pair
 * between which F passes the level A. A plain walk of single steps is the reference for
 * distribution functions: the search must give the same direction and the same pair from near, far
 * and fractional starts. Step functions that count their calls then hold it to at most 64
 * evaluations over distances of millions. The other tests fix how it ends without a pair:
 * OutOfRange at a limit, Undefined where the start or F is NaN.
 */
#include "solvers/whole_number_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "numlib/numlib.h"

namespace solvers {
namespace {

// The value is the first position past A and the neighbour the last one still on the start's side.
// When ended stays false, no crossing was met and both remain 0.
struct WalkAnswer {
  bool ended = false;
  float value = 0.0f;
  float neighbour = 0.0f;
  int direction = 0;
};

// The search as the plain step-by-step walk: the reference the striding search must equal.
WalkAnswer stepByStep(const std::function<double(float)>& F, double A, numlib::Trend trend, float start,
                      long maxSteps) {
  WalkAnswer answer;
  // Strict comparison: F equal to A counts as not below. With A = 1 and F(3) = 1 for a rising F,
  // the walk goes down from 3 and ends with value 2 and neighbour 3.
  const bool below = A > F(start);
  // A rising F that is below A, or a falling F that is not, reaches the other side by going up;
  // the two mixed cases go down.
  answer.direction = (trend == numlib::Trend::Rising) == below ? 1 : -1;
  const float unit = static_cast<float>(answer.direction);
  float v = start;
  // The bound also ends a walk stuck at 2^24, where adding 1 to a float no longer changes it.
  for (long k = 0; k < maxSteps; ++k) {
    const float next = v + unit;
    if ((A > F(next)) != below) {
      answer.ended = true;
      answer.value = next;
      answer.neighbour = v;
      return answer;
    }
    v = next;
  }
  return answer;
}

struct EquivalenceCase {
  std::string name;
  std::function<double(float)> F;
  double A;
  numlib::Trend trend;
  float start;
  WholeSearchLimits limits = {};
};

// The hypergeometric function gives 1 for a population of 0 or less: it is monotone in N
// over positive populations only.
constexpr WholeSearchLimits kPositive = {std::numeric_limits<float>::denorm_min(), kLargestExactWhole - 1};

TEST(WholeNumberSearch, GivesThePairOfTheStepByStepWalkWhereverItStarts) {
  // The lambdas below capture these by reference, so they must outlive the list of cases.
  float hr = 0, hn = 10, hK = 5;  // hypergeometric counts, floored in place by the function
  const std::vector<EquivalenceCase> cases = {
      {"binomial n near", [](float n) { return numlib::binomialCdf(5, n, 0.01f); }, 0.3, numlib::Trend::Falling, 600},
      {"binomial n from 0", [](float n) { return numlib::binomialCdf(5, n, 0.01f); }, 0.3, numlib::Trend::Falling, 0},
      {"binomial n from far above", [](float n) { return numlib::binomialCdf(5, n, 0.01f); }, 0.3,
       numlib::Trend::Falling, 90000},
      {"binomial r below 0", [](float r) { return numlib::binomialCdf(r, 10, 0.1f); }, 0.1, numlib::Trend::Rising, -1},
      {"binomial r from far below", [](float r) { return numlib::binomialCdf(r, 100000, 0.5f); }, 0.7,
       numlib::Trend::Rising, -30000},
      {"poisson r from 0", [](float r) { return 1.0 - numlib::gammaCdf(3000, r + 1, 1); }, 0.95, numlib::Trend::Rising,
       0},
      {"poisson r from above", [](float r) { return 1.0 - numlib::gammaCdf(3000, r + 1, 1); }, 0.05,
       numlib::Trend::Rising, 9000},
      {"hypergeometric N from far above", [&](float N) { return numlib::hypergeometricCdf(hr, hn, N, hK); }, 0.9,
       numlib::Trend::Rising, 200000, kPositive},
      {"hypergeometric N fractional start", [&](float N) { return numlib::hypergeometricCdf(hr, hn, N, hK); }, 0.6,
       numlib::Trend::Rising, 10.7f, kPositive},
      {"exact hit at the start", [](float v) { return v >= 3 ? 1.0 : 0.0; }, 1.0, numlib::Trend::Rising, 3},
  };
  for (const EquivalenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const WalkAnswer expected = stepByStep(c.F, c.A, c.trend, c.start, 1000000);
    // Without a crossing in the reference there is nothing to compare, so a case whose answer lies
    // beyond the step bound fails here.
    ASSERT_TRUE(expected.ended);
    const WholeSearchResult got = wholeNumberSearch(c.F, c.A, c.trend, c.start, c.limits);
    EXPECT_EQ(got.outcome, numlib::SearchOutcome::Found);
    EXPECT_EQ(got.direction, expected.direction);
    EXPECT_EQ(got.value, expected.value);
    EXPECT_EQ(got.neighbour, expected.neighbour);
    // Holds because the starts in the table all lie within their limits; a start outside them
    // would be moved to the limit.
    EXPECT_EQ(got.start, c.start);
  }
}

// A monotone step function with its step at `edge`: F rises from 0 to 1 there.
std::function<double(float)> stepAt(float edge, long* calls) {
  // The count is kept behind a pointer, so copies of the function object add to the same total;
  // the caller's counter must outlive them.
  return [edge, calls](float v) {
    ++*calls;
    return v >= edge ? 1.0 : 0.0;
  };
}

TEST(WholeNumberSearch, AFarStartCostsAFewDozenEvaluations) {
  struct Far {
    float start;
    float edge;
  };
  // From −2^24 to 2^24 is 2^25 single steps, yet halving such a range takes only 25 evaluations;
  // the bound of 64 leaves room for finding the range first. The half in 12.5 is lost on the way,
  // since floats from 2^23 up are whole.
  for (const Far far : {Far{0, 16000000}, Far{16777216, 3}, Far{-16777216, 16777216}, Far{12.5f, 9000000}}) {
    SCOPED_TRACE(testing::Message() << "start " << far.start << " edge " << far.edge);
    long calls = 0;
    const WholeSearchResult got = wholeNumberSearch(stepAt(far.edge, &calls), 0.5, numlib::Trend::Rising, far.start);
    ASSERT_EQ(got.outcome, numlib::SearchOutcome::Found);
    EXPECT_LE(got.evaluations, 64);
    EXPECT_EQ(got.evaluations, calls);
    const float unit = static_cast<float>(got.direction);
    EXPECT_EQ(got.neighbour + unit, got.value);
    // One of the pair lies on each side of the edge.
    EXPECT_NE(got.value >= far.edge, got.neighbour >= far.edge);
  }
}

TEST(WholeNumberSearch, SingleStepLeavesTheStartAsNeighbour) {
  long calls = 0;
  const WholeSearchResult up = wholeNumberSearch(stepAt(5, &calls), 0.5, numlib::Trend::Rising, 4);
  EXPECT_EQ(up.outcome, numlib::SearchOutcome::Found);
  EXPECT_EQ(up.direction, 1);
  EXPECT_EQ(up.value, 5);
  EXPECT_EQ(up.neighbour, 4);
  // One evaluation at the start, which gives the direction, and one at 5, which is already past A.
  EXPECT_EQ(up.evaluations, 2);
  // Falling F with F(start) ≥ A walks up too.
  const WholeSearchResult falling =
      wholeNumberSearch([](float v) { return v <= 7 ? 1.0 : 0.0; }, 0.5, numlib::Trend::Falling, 7);
  EXPECT_EQ(falling.direction, 1);
  EXPECT_EQ(falling.value, 8);
  EXPECT_EQ(falling.neighbour, 7);
}

TEST(WholeNumberSearch, AWalkThatNeverPassesAEndsAtTheLimit) {
  const auto one = [](float) { return 1.0; };
  // F = 1 is not below 0.5, so a rising trend sends the walk down and a falling one up, and
  // neither meets a crossing.
  const WholeSearchResult down = wholeNumberSearch(one, 0.5, numlib::Trend::Rising, 40);
  EXPECT_EQ(down.outcome, numlib::SearchOutcome::OutOfRange);
  EXPECT_EQ(down.direction, -1);
  EXPECT_EQ(down.value, -kLargestExactWhole);
  EXPECT_LE(down.evaluations, 64);

  const WholeSearchResult up = wholeNumberSearch(one, 0.5, numlib::Trend::Falling, 0.5f, {-10.0f, 1000.0f});
  EXPECT_EQ(up.outcome, numlib::SearchOutcome::OutOfRange);
  EXPECT_EQ(up.direction, 1);
  // The value is the last position within the limits, not the limit itself: steps of one from 0.5
  // reach 999.5, and 1000.5 would be outside.
  EXPECT_EQ(up.value, 999.5f);

  // A start at the limit itself cannot step outward.
  const WholeSearchResult atLimit = wholeNumberSearch(one, 0.5, numlib::Trend::Falling, 1000.0f, {-10.0f, 1000.0f});
  EXPECT_EQ(atLimit.outcome, numlib::SearchOutcome::OutOfRange);
  EXPECT_EQ(atLimit.value, 1000.0f);
  EXPECT_EQ(atLimit.evaluations, 1);
}

TEST(WholeNumberSearch, AStartBeyondTheLimitsStartsAtTheLimit) {
  long calls = 0;
  const WholeSearchResult got = wholeNumberSearch(stepAt(100, &calls), 0.5, numlib::Trend::Rising,
                                                  std::numeric_limits<float>::infinity(), {-1000.0f, 5000.0f});
  EXPECT_EQ(got.start, 5000.0f);
  EXPECT_EQ(got.outcome, numlib::SearchOutcome::Found);
  // The walk begins at 5000, where F is 1, and goes down: 100 is the last position with F = 1 and
  // 99 the first with 0.
  EXPECT_EQ(got.value, 99);
  EXPECT_EQ(got.neighbour, 100);

  // The answer lies beyond the limit: the walk from the limit goes outward.
  const WholeSearchResult beyond = wholeNumberSearch(stepAt(1e7f, &calls), 0.5, numlib::Trend::Rising, 3e7f, {0, 5000});
  EXPECT_EQ(beyond.outcome, numlib::SearchOutcome::OutOfRange);
  EXPECT_EQ(beyond.direction, 1);
  EXPECT_EQ(beyond.value, 5000.0f);
}

TEST(WholeNumberSearch, ValuesWithoutAFunctionValueEndTheSearch) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const WholeSearchResult nanStart =
      wholeNumberSearch([](float) { return 0.5; }, 0.5, numlib::Trend::Rising, std::nanf(""));
  EXPECT_EQ(nanStart.outcome, numlib::SearchOutcome::Undefined);
  // The start is rejected before F is called, although this F has a value everywhere.
  EXPECT_EQ(nanStart.evaluations, 0);

  const WholeSearchResult atStart = wholeNumberSearch([&](float) { return nan; }, 0.5, numlib::Trend::Rising, 3);
  EXPECT_EQ(atStart.outcome, numlib::SearchOutcome::Undefined);
  EXPECT_EQ(atStart.value, 3);
  EXPECT_EQ(atStart.evaluations, 1);

  // F has no value from 1000 on and stays below A until then: the walk meets 1000 first.
  const auto partial = [&](float v) { return v >= 1000 ? nan : 0.0; };
  const WholeSearchResult later = wholeNumberSearch(partial, 0.5, numlib::Trend::Rising, 0);
  EXPECT_EQ(later.outcome, numlib::SearchOutcome::Undefined);
  // F is NaN at all later positions too, so the result must name the first one the single-step
  // walk would meet, not just one where a longer stride happened to land.
  EXPECT_EQ(later.value, 1000);
  EXPECT_LE(later.evaluations, 64);
}

}  // namespace
}  // namespace solvers
