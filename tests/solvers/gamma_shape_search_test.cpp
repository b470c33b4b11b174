#include "solvers/gamma_shape_search.h"

#include <gtest/gtest.h>

#include <utility>

#include "numlib/gamma_cdf.h"
#include "solvers/check_line_agreement.h"
#include "solvers/true_cdfs.h"

namespace solvers {
namespace {

using Outcome = numlib::SearchOutcome;

struct ShapeCase {
  float A, x, L;
  bool belowStart;  // the root lies below the first start r0/4
};

class GammaShape : public ::testing::TestWithParam<ShapeCase> {};

// Fg falls as r rises: the root lies above r when Fg(r) ≥ A, and below r + δ when
// Fg(r + δ) < A.
TEST_P(GammaShape, FindsTheRootJustAboveTheAnswer) {
  const ShapeCase c = GetParam();
  const GammaShapeResult found = findGammaShape(c.A, c.x, c.L);
  ASSERT_EQ(found.outcome, Outcome::Found);
  EXPECT_EQ(found.searchedBelowStart, c.belowStart);
  EXPECT_GT(found.r(), 0.0f);
  EXPECT_GE(numlib::gammaCdf(c.x, found.r(), c.L), c.A);
  // Within the last step that failed: below 0.002 from the upward search, and within
  // 0.2 % (r1/512 with r1 ≤ r) from the search that starts below the root.
  const float beyond = c.belowStart ? found.r() * 1.002f : found.r() + 0.002f;
  EXPECT_LT(numlib::gammaCdf(c.x, beyond, c.L), c.A);
  EXPECT_LT(found.evaluations, 200);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GammaShape,
    ::testing::Values(ShapeCase{0.5f, 2, 1, false}, ShapeCase{0.9f, 1, 1, false}, ShapeCase{0.1f, 3, 2, false},
                      ShapeCase{0.05f, 10, 0.5f, false},
                      // Areas too small for the normal quantile start from its lowest fractile, −8.
                      ShapeCase{1e-20f, 1, 1, false},
                      // A near 1 with a small L·x: the root lies far below r0/4.
                      ShapeCase{0.99f, 1, 0.01f, true}, ShapeCase{0.999f, 1, 0.001f, true},
                      ShapeCase{0.999f, 1e-30f, 1, true}, ShapeCase{0.5f, 1e-40f, 1, true}));

TEST(GammaShape, TheFirstSearchAloneCouldNotFindARootBelowItsStart) {
  // A = .99, x = 1, L = .01: r0 = ((2·√.01 − z)² + 1)/4 with z = 2.326348, so the start
  // r0/4 ≈ 0.345 lies far above the root near 0.0025, where Fg is already below A.
  const GammaShapeResult found = findGammaShape(0.99f, 1, 0.01f);
  ASSERT_EQ(found.outcome, Outcome::Found);
  EXPECT_TRUE(found.searchedBelowStart);
  EXPECT_LT(numlib::gammaCdf(1, 0.345f, 0.01f), 0.99);
  EXPECT_NEAR(found.r(), 0.0024867f, 0.00001f);
}

TEST(GammaShape, ShapeWhereLxIsBelowTheSingleRange) {
  // 1E-30 · 1E-30 is 0 in single precision, but not L·x itself: Fg(x/r,L) = .5 at
  // r = 0.0050380650 (mpmath 1.3, findroot on gammainc(r, 0, L·x) − .5 at the floats'
  // values).
  const GammaShapeResult found = findGammaShape(0.5f, 1e-30f, 1e-30f);
  ASSERT_EQ(found.outcome, Outcome::Found);
  EXPECT_NEAR(found.r(), 0.00503806502735, 1e-9);
}

TEST(GammaShape, ShapesBeyondTheReachOfTheSpecifiedSeries) {
  // L·x = 1E+08 puts the root near r = 1E+08, beyond 2^24, where the specified series of Fg
  // has no value: the true distribution function has one (the median of the gamma of shape
  // r lies near r − 1/3). L·x beyond the largest float makes r0 itself overflow.
  const GammaShapeResult large = findGammaShape(0.5f, 1e8f, 1.0f);
  ASSERT_EQ(large.outcome, Outcome::Found);
  EXPECT_NEAR(large.r(), 1e8 + 1.0 / 3.0, 16.0);
  const GammaShapeResult beyond = findGammaShape(0.5f, 3e38f, 3e38f);
  EXPECT_EQ(beyond.outcome, Outcome::Undefined);
  EXPECT_LT(beyond.evaluations, 200);
}

TEST(GammaShape, EveryPathEndsAfterABoundedNumberOfEvaluations) {
  // Areas at the edges of the single range and the noisy region of Fg near 1.
  for (const float A : {1.4e-45f, 1e-30f, 0.5f, 0.99999994f}) {
    for (const float x : {1.4e-45f, 1e-20f, 1.0f, 1e6f, 3e38f}) {
      for (const float L : {1.4e-45f, 1e-20f, 1.0f, 1e20f, 3e38f}) {
        const GammaShapeResult found = findGammaShape(A, x, L);
        EXPECT_LT(found.evaluations, 100000) << A << " " << x << " " << L;
        if (found.outcome == Outcome::Found) {
          EXPECT_TRUE(found.betweenFloats() || std::fabs(trueGammaCdf(x, found.r(), L) - A) <= kCheckLineContradiction)
              << A << " " << x << " " << L;
        }
      }
    }
  }
}

}  // namespace
}  // namespace solvers
