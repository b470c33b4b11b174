#include "numlib/binomial_cdf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numlib/incomplete_beta.h"
#include "stated_digits.h"

namespace {

using numlib_test::matchesDigits;
using numlib_test::within;

TEST(BinomialCdf, StatedValues) {
  struct Case {
    float r, n, p;
    const char* digits;
  };
  const Case cases[] = {{0, 10, 0.3f, "0.0282475"}, {3, 10, 0.3f, "0.649611"}, {2.5f, 10, 0.3f, "0.519251"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(matchesDigits(numlib::binomialCdf(c.r, c.n, c.p), c.digits)) << c.r << " " << c.n << " " << c.p;
  }
}

TEST(BinomialCdf, ZeroSuccessesUseTheDirectPower) {
  const double q = 1.0 - static_cast<double>(0.3f);
  EXPECT_EQ(numlib::binomialCdf(0, 10, 0.3f), std::pow(q, 10.0));
  // n·ln(1 − p) ≈ −105.4 < −60
  EXPECT_EQ(numlib::binomialCdf(0, 1000, 0.1f), 0.0);
}

TEST(BinomialCdf, OrderOfTheEarlyReturns) {
  struct Case {
    float r, n, p;
    double value;
  };
  const Case cases[] = {
      {10, 10, 0.4f, 1.0},     {10, 10, 0.999f, 1.0},    {12, 10, 0.5f, 1.0},  // r ≥ n
      {5, 10, 1.0f, 0.0},                                                      // p ≥ 1
      {-1, 10, 0.0f, 1.0},                                                     // p = 0 is tested first
      {-1, 10, 0.5f, 0.0},                                                     // r < 0
      {0, 1, 1.0000001f, 0.0}, {3, 10, 1.0000001f, 0.0},                       // just above 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numlib::binomialCdf(c.r, c.n, c.p), c.value) << c.r << " " << c.n << " " << c.p;
  }
}

TEST(BinomialCdf, RealSuccessCountLiesBetweenItsWholeNeighbours) {
  const double at2 = numlib::binomialCdf(2, 10, 0.3f);
  const double at25 = numlib::binomialCdf(2.5f, 10, 0.3f);
  const double at3 = numlib::binomialCdf(3, 10, 0.3f);
  EXPECT_LT(at2, at25);
  EXPECT_LT(at25, at3);
  EXPECT_EQ(at25, 1.0 - numlib::incompleteBeta(0.3f, 3.5f, 7.5f));
}

// Reference: mpmath I_(1−p)(n − r, r + 1) at the single-precision p (40 digits) for n up to
// 1000, scipy.stats.binom.cdf above. A small value comes out as 1 − I with I near 1, so
// its error is absolute (about 1E−13). The log-beta constant of n = 10^6 is a difference of
// log-gamma values near 1.2E7, which leaves about 1E−9 relative.
TEST(BinomialCdf, AgreesWithReferences) {
  struct Case {
    float r, n, p;
    double value, allowed;
  };
  const Case cases[] = {
      {0, 20, 0.05f, 0.35848591678553542, 1e-12},    {3, 10, 0.3f, 0.64961068659163152, 1e-12},
      {7, 10, 0.3f, 0.99840961314010624, 1e-12},     {50, 100, 0.5f, 0.53979461869358938, 1e-12},
      {10, 100, 0.3f, 1.5555641377901274e-6, 2e-13}, {2990, 10000, 0.3f, 0.4184285737459684, 1e-10},
      {1, 1000, 0.001f, 0.7357588955481097, 1e-12},  {499500, 1000000, 0.5f, 0.158897345681665, 1e-9},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(within(numlib::binomialCdf(c.r, c.n, c.p), c.value, c.allowed)) << c.r << " " << c.n << " " << c.p;
  }
}

TEST(BinomialCdf, NaNArgumentsGiveNaN) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(std::isnan(numlib::binomialCdf(nan, 10, 0.3f)));
  EXPECT_TRUE(std::isnan(numlib::binomialCdf(3, nan, 0.3f)));
  EXPECT_TRUE(std::isnan(numlib::binomialCdf(3, 10, nan)));
}

}  // namespace
