#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "numlib/normal_cdf.h"
#include "numlib/normal_quantile.h"
#include "stated_digits.h"

namespace {

using numlib_test::matchesDigits;
using numlib_test::within;

TEST(NormalCdf, StatedValues) {
  EXPECT_EQ(numlib::normalCdf(-8.5f), 0.0);
  EXPECT_EQ(numlib::normalCdf(8.01f), 1.0);
  EXPECT_EQ(numlib::normalCdf(0.0f), 0.5);
  EXPECT_TRUE(matchesDigits(numlib::normalCdf(1.96f), "0.9750021"));
  EXPECT_TRUE(matchesDigits(numlib::normalCdf(-1.0f), "0.1586553"));
}

TEST(NormalCdf, PlusMinusEightGoThroughTheSeries) {
  const numlib::Counted<double> low = numlib::normalCdfCounted(-8.0f);
  const numlib::Counted<double> high = numlib::normalCdfCounted(8.0f);
  EXPECT_TRUE(matchesDigits(low.value, "6.66e-16"));
  EXPECT_TRUE(matchesDigits(1.0 - high.value, "6.66e-16"));
  EXPECT_GT(low.work, 100);  // about 107 terms
  EXPECT_LT(low.work, 120);
}

// Reference: mpmath ncdf at the single-precision z (40 digits). The series itself keeps an
// absolute accuracy of about 1E−15 even where its terms first grow to 1E12, but it runs on
// z² rounded to single precision (relative 6E−8), which moves the result by up to about
// 1E−8 (at 7.9 it would lie 7E−9 above 1, and is clamped to 1). Where z² is exact
// (z = −6, −1, 2.5, 5) the series accuracy shows.
TEST(NormalCdf, AgreesWithMpmath) {
  struct Case {
    float z;
    double value;
  };
  const Case cases[] = {{-6.0f, 9.8658764503769814e-10}, {-3.3f, 0.00048342422452227143}, {-1.0f, 0.15865525393145705},
                        {0.3f, 0.61791142673544968},     {2.5f, 0.99379033467422386},     {5.0f, 0.99999971334842812},
                        {7.9f, 0.99999999999999861}};
  for (const Case& c : cases) {
    const double s = static_cast<double>(c.z) * c.z;
    const bool exactSquare = static_cast<double>(c.z * c.z) == s;
    EXPECT_TRUE(within(numlib::normalCdf(c.z), c.value, exactSquare ? 2e-15 : 2e-8)) << c.z;
  }
}

TEST(NormalQuantile, StatedValues) {
  struct Case {
    float A;
    const char* digits;
  };
  const Case cases[] = {{0.975f, "1.9599638"}, {0.025f, "-1.9599648"}, {0.001f, "-3.0902319"}};
  for (const Case& c : cases) EXPECT_TRUE(matchesDigits(numlib::normalQuantile(c.A), c.digits)) << c.A;
  EXPECT_EQ(numlib::normalQuantile(0.5f), -0x1p-20f);
  EXPECT_EQ(numlib::normalQuantile(1.0f), 8.0f);
}

// The result is a multiple of 2^−20 and the lower end of an interval of 2^−20 over which
// A − Φ changes sign (in single precision). Against the true fractile (scipy.stats.norm.ppf
// at the single-precision A) it also carries the error of Φ (about 1E−8, see above)
// divided by the density.
TEST(NormalQuantile, MultipleOfTheFinalStepJustBelowTheFractile) {
  struct Case {
    float A;
    double fractile;
  };
  const Case cases[] = {{0.975f, 1.9599643924763872},
                        {0.025f, -1.9599639781660518},
                        {0.3f, -0.5244004784222137},
                        {1e-10f, -6.361340900353645},
                        {0.9999f, 3.718974568757522}};
  for (const Case& c : cases) {
    const float z = numlib::normalQuantile(c.A);
    const double steps = std::ldexp(static_cast<double>(z), 20);
    EXPECT_EQ(steps, std::floor(steps)) << c.A;
    EXPECT_GT(static_cast<float>(c.A - numlib::normalCdf(z)), 0.0f) << c.A;
    EXPECT_LE(static_cast<float>(c.A - numlib::normalCdf(z + 0x1p-20f)), 0.0f) << c.A;
    const double density = std::exp(-c.fractile * c.fractile / 2) / std::sqrt(2 * std::numbers::pi);
    EXPECT_TRUE(within(z, c.fractile - 0x1p-21, 0x1p-21 + 2e-8 / density)) << c.A;
  }
}

TEST(NormalQuantile, NoValueOutsideTheRangeOfTheDistributionFunction) {
  // Φ as computed is 0 below −8 and about 6.7E−16 at −8: smaller levels have no fractile
  // in its range.
  for (float A : {0.0f, -0.5f, 1e-20f, 5e-16f, 1.0000001f, 2.0f, std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN()}) {
    const numlib::Counted<float> z = numlib::normalQuantileCounted(A);
    EXPECT_TRUE(std::isnan(z.value)) << A << " gave " << z.value;
    EXPECT_LE(z.work, 200);
  }
}

}  // namespace
