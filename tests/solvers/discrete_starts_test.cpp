#include "solvers/discrete_starts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numlib/normal_quantile.h"

namespace solvers {
namespace {

TEST(DiscreteStarts, BinomialSampleSizeWithNoSuccess) {
  // r = 0: (sqrt(c²) − c)² is 0 for z > 0 and 4c² = (1 − p)·z² for z < 0.
  EXPECT_EQ(binomialSampleSizeStart(1.5f, 0, 0.1f), 0.0f);
  EXPECT_EQ(binomialSampleSizeStart(-2.0f, 0, 0.1f), std::floor(0.9f * 4.0f / 0.1f));
  // r = n·p + z·sqrt(n·p·(1 − p)) at z = 0 gives n = r/p.
  EXPECT_EQ(binomialSampleSizeStart(0.0f, 30, 0.25f), 120.0f);
}

TEST(DiscreteStarts, SuccessFractionAtTheMedianIsTheSampleFraction) {
  EXPECT_FLOAT_EQ(hypergeometricFraction(0.0f, 2, 10), 0.2f);
  // It falls as z grows.
  EXPECT_GT(hypergeometricFraction(-1.0f, 2, 10), hypergeometricFraction(1.0f, 2, 10));
  // r = 0 and z > 0: the fraction is 0 (or within rounding of it).
  EXPECT_LE(std::fabs(hypergeometricFraction(numlib::normalQuantile(0.8f), 0, 10)), 1e-7f);
}

TEST(DiscreteStarts, PopulationStartIsAWholeMagnitudeRaisedToTheSample) {
  EXPECT_EQ(hypergeometricPopulationStart(20, 0.25f, 10), 80.0f);
  // The single-precision 0.2 lies just above 0.2: 20/p is just below 100.
  EXPECT_EQ(hypergeometricPopulationStart(20, 0.2f, 10), 99.0f);
  // Below n it is n itself, fraction included.
  EXPECT_EQ(hypergeometricPopulationStart(1, 0.5f, 10.7f), 10.7f);
  // A fraction of 0 gives an infinite start; a negative one its magnitude.
  EXPECT_TRUE(std::isinf(hypergeometricPopulationStart(5, 0.0f, 10)));
  EXPECT_EQ(hypergeometricPopulationStart(5, -0.5f, 3), 10.0f);
}

TEST(DiscreteStarts, SampleAndCountStarts) {
  // n from p = K/N = 0.25 at z = 0: r/p.
  EXPECT_EQ(hypergeometricSampleSizeStart(0.0f, 4, 100, 25), 16.0f);
  // r at z = 0: the mean n·K/N, floored.
  EXPECT_EQ(hypergeometricSuccessesInSampleStart(0.0f, 10, 100, 25), 2.0f);
  // The whole population sampled: no spread.
  EXPECT_EQ(hypergeometricSuccessesInSampleStart(3.0f, 100, 100, 25), 25.0f);
  EXPECT_EQ(hypergeometricSuccessesStart(100, 0.2f), 20.0f);
  EXPECT_EQ(poissonCountStart(2.0f, 9), 15.0f);
  EXPECT_EQ(poissonCountStart(-2.0f, 1), -1.0f);
}

}  // namespace
}  // namespace solvers
