#include "numlib/log_gamma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "stated_digits.h"

namespace {

using numlib_test::matchesDigits;
using numlib_test::within;

TEST(LogGamma, StatedValues) {
  struct Case {
    float x;
    const char* digits;
  };
  const Case cases[] = {{10.0f, "12.8018275"}, {100.0f, "359.1342054"}, {0.5f, "0.5723649"}};
  for (const Case& c : cases) EXPECT_TRUE(matchesDigits(numlib::logGamma(c.x), c.digits)) << "x = " << c.x;
}

TEST(LogGamma, SeriesCutLeavesAboutMinus8Point2E13AtOneAndTwo) {
  for (float x : {1.0f, 2.0f}) {
    const double v = numlib::logGamma(x);
    EXPECT_LT(v, -8.1e-13) << x;
    EXPECT_GT(v, -8.3e-13) << x;
  }
}

TEST(LogGamma, SinglePrecisionShiftProductShowsAtOneHalf) {
  // ln √π = 0.57236494292470009; the shift product 0.5·1.5·…·9.5 is rounded to single
  // precision on the way, which moves the result by about 2E−8.
  const double error = std::fabs(numlib::logGamma(0.5f) - 0.57236494292470009);
  EXPECT_GT(error, 1e-8);
  EXPECT_LT(error, 5e-8);
}

// The shifted argument z decides the size of the series cut: the first omitted term is
// +1/(1188·z^9), the next −691/(360360·z^11). At 8 the shift loop runs once (z = 10), at
// 8.5 it does not run (z = 9.5), at 7.5 it runs twice (z = 10.5); the shift products 72, 8.5
// and 605.625 are exact in single precision, so the difference from ln Γ is the series cut.
// Exact values of ln Γ from mpmath (40 digits).
TEST(LogGamma, ShiftDecidesTheSeriesCut) {
  struct Case {
    float x;
    double z;
    double lnGamma;
  };
  const Case cases[] = {
      {8.0f, 10.0, 8.5251613610654143}, {8.5f, 9.5, 9.5492672573009977}, {7.5f, 10.5, 7.5343642367587330}};
  for (const Case& c : cases) {
    const double cut = -1.0 / (1188.0 * std::pow(c.z, 9)) + 691.0 / (360360.0 * std::pow(c.z, 11));
    EXPECT_TRUE(within(numlib::logGamma(c.x) - c.lnGamma, cut, 3e-14)) << "x = " << c.x;
  }
}

TEST(LogGamma, ShortSeriesAboveTwentyThousandAgreesToDoublePrecision) {
  // mpmath values of ln Γ(19999) (full series, z = 20000) and ln Γ(20001) (1/(12z) only).
  EXPECT_TRUE(within(numlib::logGamma(19999.0f), 178055.81481209488, 178055.8 * 4e-16 * 4));
  EXPECT_TRUE(within(numlib::logGamma(20001.0f), 178075.62173719870, 178075.6 * 4e-16 * 4));
}

// Against mpmath's loggamma at the single-precision arguments. Up to x = 8 the shift product
// is rounded to single precision up to ten times (relative 6E−8 each); above 8 the product
// is x itself and only the series cut (below 1.4E−12) and double rounding remain.
TEST(LogGamma, AgreesWithMpmath) {
  struct Case {
    float x;
    double lnGamma;
  };
  const Case cases[] = {{1e-3f, 6.9071788378590653}, {0.1f, 2.2527126362016008},     {1.5f, -0.12078223763524522},
                        {3.7f, 1.428072382319606},   {12.25f, 18.115669505710893},   {1234.5f, 7550.5509010778949},
                        {1e6f, 12815504.569147612},  {1e38f, 8.6498230736330022e39}, {0x1p-149f, 103.27892990343185}};
  for (const Case& c : cases) {
    const double allowed = c.x <= 8.0f ? 6e-7 : 1.5e-12 + 4e-15 * std::fabs(c.lnGamma);
    EXPECT_TRUE(within(numlib::logGamma(c.x), c.lnGamma, allowed)) << "x = " << c.x;
  }
}

TEST(LogGamma, NoValueAtOrBelowZero) {
  for (float x : {0.0f, -0.0f, -1.0f, -0.5f, -1e38f, -std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_TRUE(std::isnan(numlib::logGamma(x))) << x;
  }
  EXPECT_EQ(numlib::logGamma(std::numeric_limits<float>::infinity()), std::numeric_limits<double>::infinity());
}

}  // namespace
