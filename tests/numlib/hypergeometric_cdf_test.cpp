#include "numlib/hypergeometric_cdf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "stated_digits.h"

namespace {

using numlib_test::matchesDigits;
using numlib_test::within;

double cdf(float r, float n, float N, float K) { return numlib::hypergeometricCdf(r, n, N, K); }

TEST(HypergeometricCdf, StatedValues) {
  struct Case {
    float r, n, N, K;
    const char* digits;
  };
  const Case cases[] = {
      {2, 10, 50, 8, "0.8122271"},            // direct side
      {5, 10, 50, 8, "0.9996859"},            // complement: successes left in the population
      {3, 5, 20, 15, "0.3660991"},            // complement: failures in the sample
      {1, 5, 20, 15, "0.004901961"},          // direct
      {200, 500, 1000, 500, "1.676306e-10"},  // first terms skipped below e^−60
  };
  for (const Case& c : cases) EXPECT_TRUE(matchesDigits(cdf(c.r, c.n, c.N, c.K), c.digits)) << c.r << " " << c.n;
  EXPECT_EQ(cdf(8, 10, 50, 8), 1.0);         // r at the upper end of the support
  EXPECT_EQ(cdf(100, 500, 1000, 500), 0.0);  // every term up to r is below e^−60
}

TEST(HypergeometricCdf, FloorsRNAndKInTheCallersVariables) {
  float r = 2.7f, n = 10.9f, K = 8.5f;
  const double v = numlib::hypergeometricCdf(r, n, 50, K);
  EXPECT_EQ(v, cdf(2, 10, 50, 8));
  EXPECT_EQ(r, 2.0f);
  EXPECT_EQ(n, 10.0f);
  EXPECT_EQ(K, 8.0f);

  // n = 0.5 passes the first test and is floored to 0: then any r ≥ 0 gives 1.
  float r2 = 3.0f, n2 = 0.5f, K2 = 5.0f;
  EXPECT_EQ(numlib::hypergeometricCdf(r2, n2, 20, K2), 1.0);
  EXPECT_EQ(n2, 0.0f);
}

TEST(HypergeometricCdf, DegenerateArgumentsReturnOneBeforeFlooring) {
  struct Case {
    float r, n, N, K;
  };
  const Case cases[] = {{2.5f, 10.5f, 0, 8.5f}, {2.5f, -1.5f, 50, 8.5f}, {2.5f, 10.5f, 50, 0}, {2.5f, 10.5f, -3, -2}};
  for (const Case& c : cases) {
    float r = c.r, n = c.n, K = c.K;
    EXPECT_EQ(numlib::hypergeometricCdf(r, n, c.N, K), 1.0);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(n, c.n);
    EXPECT_EQ(K, c.K);
  }
}

TEST(HypergeometricCdf, SampleOrSuccessesBeyondThePopulation) {
  // The lower end n + K − N lies above the upper end: step 4 returns 1 or step 5 returns 0
  // before any log-gamma is formed.
  EXPECT_EQ(cdf(3, 60, 50, 8), 0.0);    // lower end 18 above r
  EXPECT_EQ(cdf(9, 10, 50, 60), 0.0);   // lower end 20 above r
  EXPECT_EQ(cdf(25, 10, 50, 60), 1.0);  // r above the middle and at or above the upper end 10
}

// Reference: exact sums of binomial coefficients in mpmath for N < 2000,
// scipy.stats.hypergeom.cdf for N = 10^6. For N = 10^6 the logarithm of the first term is a
// sum of nine log-gamma values up to 1.4E7, each rounded to about 2E−9, which leaves up to
// about 1E−8 relative; the small populations keep 1E−11.
TEST(HypergeometricCdf, AgreesWithReferences) {
  struct Case {
    float r, n, N, K;
    double value, relative;
  };
  const Case cases[] = {
      {2, 10, 50, 8, 0.81222709265864828, 1e-11},
      {5, 10, 50, 8, 0.99968587873628426, 1e-11},
      {3, 5, 20, 15, 0.36609907120743034, 1e-11},
      {10, 30, 100, 40, 0.25333107136175569, 1e-11},
      {20, 30, 100, 40, 0.99992276710693749, 1e-11},
      {0, 5, 100, 10, 0.5837523669261519, 1e-11},
      {480000, 500000, 1000000, 960000, 0.50203583107367744, 1e-8},
      {249000, 500000, 1000000, 500000, 3.1939302143305547e-5, 1e-8},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(within(cdf(c.r, c.n, c.N, c.K), c.value, c.relative * c.value)) << c.r << " " << c.n << " " << c.N;
  }
}

TEST(HypergeometricCdf, LargePopulationIsSummedOverAFewStandardDeviations) {
  float r = 249000, n = 500000, K = 500000;
  const numlib::Counted<double> c = numlib::hypergeometricCdfCounted(r, n, 1000000, K);
  // Standard deviation about 354: the terms above e^−60 span a few thousand indices.
  EXPECT_LT(c.work, 10000);
}

TEST(HypergeometricCdf, NoValueForNaNOrPopulationsBeyondExactWholeNumbers) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(std::isnan(cdf(nan, 10, 50, 8)));
  EXPECT_TRUE(std::isnan(cdf(2, 10, nan, 8)));
  EXPECT_TRUE(std::isnan(cdf(2, 10, 50, nan)));
  EXPECT_TRUE(std::isnan(cdf(1e7f, 2e7f, 4e7f, 2e7f)));
  EXPECT_TRUE(std::isnan(cdf(5, 10, std::numeric_limits<float>::infinity(), 8)));
}

}  // namespace
