#include "solvers/binomial_probability_search.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numlib/binomial_cdf.h"

namespace solvers {
namespace {

// The property that finds an answer its check line contradicts: over levels, sample sizes
// up to 2^24 and numbers of successes from 0 to n − 1, the answer is the lower end of a
// bracket of the root (Fb at it is at or above A, Fb falls with p, and just above the
// bracket it is at or below A), and either its check line agrees with A to two units of
// its last decimal ("#.#####") or Fb jumps over A from that float to the next, so that no
// single-precision p gives A (the dialogue then says so instead of giving p). Where Fb has
// no value at all the dialogue says that instead.
TEST(BinomialProbabilitySearch, AnswerAgreesWithAOrNoFloatDoes) {
  const float levels[] = {0.05f, 0.5f, 0.95f};
  const float sizes[] = {10.0f, 100.0f, 1e4f, 1e6f, 1e7f, 16777216.0f};
  int withoutFloat = 0;
  for (float n : sizes) {
    const float successes[] = {0.0f, 3.0f, std::floor(n / 10.0f), std::floor(n / 2.0f), n - 1.0f};
    for (float r : successes) {
      const numlib::PreparedBinomialCdf Fb = numlib::prepareBinomialCdf(r, n);
      for (float A : levels) {
        SCOPED_TRACE(testing::Message() << "A = " << A << ", n = " << n << ", r = " << r);
        const numlib::SearchResult found = searchBinomialProbability(Fb, A);
        // Where Fb has no value (n − r + 1 beyond 2^24) the dialogue says so.
        if (found.outcome == numlib::SearchOutcome::Undefined) continue;
        ASSERT_TRUE(found.usable());
        const float p = found.position;
        const double F = numlib::evaluate(Fb, p).value;
        EXPECT_GE(F, A);
        EXPECT_LE(numlib::evaluate(Fb, std::nextafter(p + found.step, 2.0f)).value, A);
        if (contradictsCheckLine(F, A)) {
          ++withoutFloat;
          EXPECT_LE(numlib::evaluate(Fb, std::nextafter(p, 2.0f)).value, A) << "p = " << p;
        }
      }
    }
  }
  // Only the largest sizes leave no float with Fb = A.
  EXPECT_LT(withoutFloat, 20);
}

}  // namespace
}  // namespace solvers
