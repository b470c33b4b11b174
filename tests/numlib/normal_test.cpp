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

// ±8 are not the hard limits: 8 goes through the series, whose value is the double next
// to 1 − Φ(−8) (6 units of 2^−53 below 1); −8, in the lower tail, is Φ(−8) itself. The
// series reads 6.66E−16 at −8 as well: its absolute accuracy of about 1E−16 is no relative
// accuracy there.
TEST(NormalCdf, PlusMinusEightAreNotTheLimits) {
  const numlib::Counted<double> low = numlib::normalCdfCounted(-8.0f);
  const numlib::Counted<double> high = numlib::normalCdfCounted(8.0f);
  EXPECT_TRUE(within(low.value, 6.2209605742717841e-16, 1e-29));  // mpmath ncdf(-8)
  EXPECT_TRUE(matchesDigits(1.0 - high.value, "6.66e-16"));
  EXPECT_GT(high.work, 100);  // about 107 terms
  EXPECT_LT(high.work, 120);
}

// Reference: mpmath ncdf at the single-precision z (40 digits). The series in z² formed
// exactly keeps an absolute accuracy of about 1E−15 even where its terms first grow to
// 1E12; in the lower tail (below −5) the value keeps its relative precision. With z²
// rounded to single precision the series was off by up to 1.5E−8: at the float of −4.26489
// it read 1.0001E−5 for 1.0000027E−5.
TEST(NormalCdf, AgreesWithMpmath) {
  struct Case {
    float z;
    double value;
  };
  const Case cases[] = {{-7.65f, 1.0048958203878743e-14},  {-6.5f, 4.0160005838591178e-11},
                        {-5.0f, 2.8665157187919391e-7},    {-4.9999995f, 2.8665228080314747e-7},
                        {-4.26489f, 1.0000026871698456e-5}, {-3.3f, 0.00048342422452227143},
                        {-1.0f, 0.15865525393145705},      {0.3f, 0.61791142673544968},
                        {2.5f, 0.99379033467422386},       {4.26489f, 0.9999899999731283},
                        {5.0f, 0.99999971334842812},       {7.9f, 0.99999999999999861}};
  for (const Case& c : cases) {
    // Relative precision in the lower tail, absolute precision of the series elsewhere.
    const double allowed = c.z < numlib::kNormalLowerTail ? c.value * 1e-14 : 2e-15;
    EXPECT_TRUE(within(numlib::normalCdf(c.z), c.value, allowed)) << c.z;
  }
}

TEST(NormalQuantile, StatedValues) {
  struct Case {
    float A;
    const char* digits;
  };
  // At 0.001 the library gave −3.0902319, which lies above the fractile −3.09023229 (mpmath):
  // the rounded square had moved Φ there. The walk's answer is the lower end of the step of
  // 2^−20 that holds the fractile.
  const Case cases[] = {{0.975f, "1.9599638"}, {0.025f, "-1.9599648"}, {0.001f, "-3.0902328"}};
  for (const Case& c : cases) EXPECT_TRUE(matchesDigits(numlib::normalQuantile(c.A), c.digits)) << c.A;
  EXPECT_EQ(numlib::normalQuantile(0.5f), -0x1p-20f);
  EXPECT_EQ(numlib::normalQuantile(1.0f), 8.0f);
}

// The result is a multiple of 2^−20 and the lower end of an interval of 2^−20 over which
// A − Φ changes sign (in single precision), and the true fractile (mpmath, at the
// single-precision A) lies in that interval: Φ's error (about 1E−16 above ½ and in the
// series, relative 1E−15 in the lower tail) divided by the density is far below 2^−20.
// Before z² was formed exactly, A = 1E−5 gave −4.26464 and 1E−6 gave −4.75281.
TEST(NormalQuantile, MultipleOfTheFinalStepJustBelowTheFractile) {
  struct Case {
    float A;
    double fractile;
  };
  const Case cases[] = {{0.975f, 1.9599643924763869},  {0.025f, -1.9599639781660516}, {0.3f, -0.5244004784222137},
                        {0.001f, -3.0902322920614341}, {0.999f, 3.0902361298491053},  {1e-5f, -4.2648907995632871},
                        {0.99999f, 4.2645877718602214}, {1e-6f, -4.7534243093331228}, {1e-10f, -6.3613409003536452},
                        {1e-14f, -7.6506280951916474}, {0.9999f, 3.7189745687575229}};
  for (const Case& c : cases) {
    const float z = numlib::normalQuantile(c.A);
    const double steps = std::ldexp(static_cast<double>(z), 20);
    EXPECT_EQ(steps, std::floor(steps)) << c.A;
    EXPECT_GT(static_cast<float>(c.A - numlib::normalCdf(z)), 0.0f) << c.A;
    EXPECT_LE(static_cast<float>(c.A - numlib::normalCdf(z + 0x1p-20f)), 0.0f) << c.A;
    EXPECT_LE(z, c.fractile) << c.A;
    EXPECT_GT(z + 0x1p-20, c.fractile) << c.A;
  }
}

TEST(NormalQuantile, NoValueOutsideTheRangeOfTheDistributionFunction) {
  // Φ is 0 below −8 and 6.2E−16 at −8: smaller levels have no fractile in its range.
  for (float A : {0.0f, -0.5f, 1e-20f, 6e-16f, 1.0000001f, 2.0f, std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN()}) {
    const numlib::Counted<float> z = numlib::normalQuantileCounted(A);
    EXPECT_TRUE(std::isnan(z.value)) << A << " gave " << z.value;
    EXPECT_LE(z.work, 200);
  }
}

}  // namespace
