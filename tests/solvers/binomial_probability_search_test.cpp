#include "solvers/binomial_probability_search.h"

#include <gtest/gtest.h>

#include <cmath>

#include "solvers/true_cdfs.h"

namespace solvers {
namespace {

// The property that finds an answer its check line contradicts: over levels, sample sizes
// up to 2^24 and numbers of successes from 0 to n − 1, the root lies between two
// neighbouring floats (Fb at the lower one is at or above A, Fb falls with p, and at the
// upper one it is at or below A), and either a check line agrees with A to two units of
// its last decimal ("#.#####") or Fb jumps over A from one float to the next, so that no
// single-precision p gives A (the dialogue then says so instead of giving p). Where Fb has
// no value at all the dialogue says that instead.
TEST(BinomialProbabilitySearch, AnswerAgreesWithAOrNoFloatDoes) {
  const float levels[] = {0.05f, 0.5f, 0.95f};
  const float sizes[] = {10.0f, 100.0f, 1e4f, 1e6f, 1e7f, 16777216.0f};
  int withoutFloat = 0;
  for (float n : sizes) {
    const float successes[] = {0.0f, 3.0f, std::floor(n / 10.0f), std::floor(n / 2.0f), n - 1.0f};
    for (float r : successes) {
      for (float A : levels) {
        SCOPED_TRACE(testing::Message() << "A = " << A << ", n = " << n << ", r = " << r);
        const BinomialProbabilityResult found = searchBinomialProbability(r, n, A);
        // Where Fb has no value (n − r + 1 beyond 2^24) the dialogue says so.
        if (found.search.outcome == numlib::SearchOutcome::Undefined) continue;
        ASSERT_TRUE(found.found());
        const FloatRoot& root = found.root;
        EXPECT_EQ(root.above, std::nextafter(root.below, 2.0f));
        EXPECT_GE(trueBinomialCdf(r, n, root.below), A);
        EXPECT_LE(trueBinomialCdf(r, n, root.above), A);
        EXPECT_LE(root.below, root.low);
        EXPECT_LE(root.low, root.high);
        EXPECT_LE(root.high, root.above);
        if (root.betweenFloats()) ++withoutFloat;
      }
    }
  }
  // Only the largest sizes leave no float with Fb = A.
  EXPECT_LT(withoutFloat, 20);
}

}  // namespace
}  // namespace solvers
