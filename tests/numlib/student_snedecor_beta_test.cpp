#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numlib/beta_quantile.h"
#include "numlib/incomplete_beta.h"
#include "numlib/snedecor_cdf.h"
#include "numlib/snedecor_quantile.h"
#include "numlib/student_cdf.h"
#include "numlib/student_quantile.h"
#include "quantile_check.h"
#include "stated_digits.h"

namespace {

using numlib_test::lowerEndBelow;
using numlib_test::matchesDigits;
using numlib_test::within;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(StudentCdf, StatedValues) {
  for (float Nu : {0.3f, 1.0f, 10.0f, 1e6f}) EXPECT_EQ(numlib::studentCdf(0, Nu), 0.5) << Nu;
  EXPECT_TRUE(matchesDigits(numlib::studentCdf(1, 1), "0.7500000"));
  EXPECT_TRUE(matchesDigits(numlib::studentCdf(-1, 1), "0.2500000"));
}

// Reference: mpmath, ½ ± ½·I_(t²/(t²+Nu))(½, Nu/2) with the exact beta argument (40
// digits). The library rounds that argument to single precision (relative 6E−8), and where
// it lies near 1 its distance from 1 keeps fewer digits: the allowed error follows that
// rounding. Where the distance is below 2^−8 (t = −40, Nu = 1) the tail is taken from that
// distance formed in double, and only the rounding of the series is left.
TEST(StudentCdf, AgreesWithMpmath) {
  struct Case {
    float t, Nu;
    double value, allowed;
  };
  const Case cases[] = {
      {1, 1, 0.75, 2e-8},
      {-1, 1, 0.25, 2e-8},
      {2, 3, 0.93033701572057841, 2e-8},
      {-3.5f, 7, 0.0049965204409427736, 2e-9},
      {0.1f, 30, 0.53949519469136473, 2e-8},
      {10, 2, 0.99507377148833715, 2e-8},
      {-40, 1, 0.0079560899120258133, 5e-9},
      {2.5f, 0.5f, 0.79951473547335341, 1e-6},
      {6, 100, 0.99999998413754249, 2e-8},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(within(numlib::studentCdf(c.t, c.Nu), c.value, c.allowed)) << c.t << " " << c.Nu;
}

TEST(StudentCdf, LimitsAndNoValue) {
  EXPECT_EQ(numlib::studentCdf(kInf, 3), 1.0);
  EXPECT_EQ(numlib::studentCdf(-kInf, 3), 0.0);
  for (float Nu : {0.0f, -1.0f, kNaN}) EXPECT_TRUE(std::isnan(numlib::studentCdf(1, Nu))) << Nu;
  EXPECT_TRUE(std::isnan(numlib::studentCdf(kNaN, 3)));
}

TEST(StudentQuantile, StatedValues) {
  struct Case {
    float Nu, A;
    const char* digits;
  };
  // At (1, 0.975) the library gave 12.70621 while the single-precision X held the tail's W
  // only to 2^−25 absolute; the fractile at the single-precision level is 12.7062169
  // (tan(π·(0.97500002 − ½)), mpmath), and the tail from W in double gives 12.7062168.
  const Case cases[] = {{1, 0.975f, "12.70622"},
                        {5, 0.95f, "2.015042"},
                        {10, 0.05f, "-1.812460"},
                        {30, 0.99f, "2.457261"},
                        {3, 0.25f, "-0.7648878"}};
  for (const Case& c : cases)
    EXPECT_TRUE(matchesDigits(numlib::studentQuantile(c.Nu, c.A), c.digits)) << c.Nu << " " << c.A;
  for (float Nu : {0.5f, 1.0f, 7.0f, 1e5f}) EXPECT_EQ(numlib::studentQuantile(Nu, 0.5f), 0.0f) << Nu;
}

TEST(StudentQuantile, LowerLevelIsTheNegativeOfTheUpper) {
  for (float A : {0.75f, 0.9f, 0.99f}) {
    EXPECT_EQ(numlib::studentQuantile(4, 1.0f - A), -numlib::studentQuantile(4, A)) << A;
  }
}

// Reference: scipy.stats.t.ppf (mpmath for the lower level). Levels within a few
// single-precision steps of 0.5 have a normal fractile of exactly 0 and so a first step of
// 0: they are searched from 0 with a growing step and keep the digits of their tiny
// fractiles. The lower level 0.4999999 is searched as itself (1 − A in single precision,
// 0.50000012, gave −3.2433E−7).
TEST(StudentQuantile, LevelsNextToOneHalf) {
  struct Case {
    float Nu, A;
    double fractile;
  };
  const Case cases[] = {{3, 0.5000001f, 3.2433260034943026e-07},
                        {1, 0.5000001f, 3.745070282209436e-07},
                        {3, 0.4999999f, -2.432494502977755e-7}};
  for (const Case& c : cases) {
    const numlib::Counted<float> t = numlib::studentQuantileCounted(c.Nu, c.A);
    EXPECT_TRUE(within(t.value, c.fractile, 1e-6 * std::fabs(c.fractile))) << c.Nu << " " << c.A;
    EXPECT_LT(t.work, 200);
  }
}

// Where the fractile lies beyond 128 the last steps round away: the search ends with the
// single-precision value just below the root of the library's own distribution function
// (within two single-precision spacings, or within the final step where that is wider).
// Reference for the last two checks: the fractile of the exact distribution function at the
// single-precision level by mpmath (Nu = 1, A = 0.999f: 318.312937; scipy's 318.308839 is
// for the decimal 0.999) and scipy.stats.t.ppf (Nu = 0.5, A = 0.9).
TEST(StudentQuantile, LargeFractilesEndAtTheirBestSinglePrecisionValue) {
  struct Case {
    float Nu, A;
  };
  const Case cases[] = {{1, 0.999f}, {1, 0.0005f}, {2, 0.99999f}, {0.5f, 0.9f}, {1, 0.9999f}, {0.2f, 0.99f}};
  for (const Case& c : cases) {
    const numlib::Counted<float> t = numlib::studentQuantileCounted(c.Nu, c.A);
    // Over the upper half: F(u) rises to A, or F(−u) falls to A below ½.
    const float u = std::fabs(t.value);
    const float above = std::fmax(std::nextafter(std::nextafter(u, kInf), kInf), u + 1e-5f);
    if (c.A > 0.5f) {
      EXPECT_LT(numlib::studentCdf(u, c.Nu), c.A) << c.Nu << " " << c.A;
      EXPECT_GE(numlib::studentCdf(above, c.Nu), c.A) << c.Nu << " " << c.A;
    } else {
      EXPECT_GT(numlib::studentCdf(-u, c.Nu), c.A) << c.Nu << " " << c.A;
      EXPECT_LE(numlib::studentCdf(-above, c.Nu), c.A) << c.Nu << " " << c.A;
    }
    EXPECT_LT(t.work, 6000);
  }
  EXPECT_TRUE(within(numlib::studentQuantile(1, 0.999f), 318.312937165297, 1e-4));
  EXPECT_TRUE(within(numlib::studentQuantile(0.5f, 0.9f), 10.270319499050036, 1e-4));
}

TEST(StudentQuantile, NoValueOutsideTheDomain) {
  for (float Nu : {0.0f, -2.0f, kNaN}) EXPECT_TRUE(std::isnan(numlib::studentQuantile(Nu, 0.9f))) << Nu;
  for (float A : {0.0f, 1.0f, -0.1f, 1.1f, kNaN}) EXPECT_TRUE(std::isnan(numlib::studentQuantile(5, A))) << A;
}

TEST(SnedecorCdf, ZeroAndNegativeYGiveZero) {
  EXPECT_EQ(numlib::snedecorCdf(0, 5, 10), 0.0);
  // N1/(y·N1 + N2)·y would lie above 1 here
  EXPECT_EQ(numlib::snedecorCdf(-10, 1, 1), 0.0);
  EXPECT_EQ(numlib::snedecorCdf(kInf, 1, 1), 1.0);
}

// Reference: mpmath I_x(N1/2, N2/2) at the exact x = N1·y/(N1·y + N2) (40 digits); the
// library rounds x to single precision (see Student).
TEST(SnedecorCdf, AgreesWithMpmath) {
  struct Case {
    float y, N1, N2;
    double value, allowed;
  };
  const Case cases[] = {
      {1, 1, 1, 0.5, 1e-6},
      {3, 5, 10, 0.93444243790615589, 1e-6},
      {0.2f, 5, 10, 0.044808231105830857, 1e-7},
      {0.01f, 1, 10, 0.077679280570634643, 1e-7},
      {50, 2, 3, 0.99502920280009984, 1e-6},
      {1.5f, 20, 30, 0.84627187252044678, 2e-8},
      {0.5f, 0.7f, 2.5f, 0.52661071134582878, 1e-6},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(within(numlib::snedecorCdf(c.y, c.N1, c.N2), c.value, c.allowed)) << c.y << " " << c.N1 << " " << c.N2;
  }
}

TEST(SnedecorQuantile, StatedValues) {
  struct Case {
    float N1, N2, A;
    const char* digits;
  };
  const Case cases[] = {
      {5, 10, 0.95f, "3.325811"}, {10, 10, 0.99f, "4.849096"}, {2, 20, 0.5f, "0.7177026"}, {5, 10, 0.05f, "0.2111871"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(matchesDigits(numlib::snedecorQuantile(c.N1, c.N2, c.A), c.digits))
        << c.N1 << " " << c.N2 << " " << c.A;
  }
}

// Reference: scipy.stats.f.ppf. Levels below the distribution function at 0.01 (about
// 0.078 for N1 = 1, N2 = 10) have their fractile below the start 0.01: the start is halved
// until it lies below, and the digits of the small fractile are kept.
TEST(SnedecorQuantile, LevelsBelowTheStart) {
  struct Case {
    float N1, N2, A;
    double fractile;
  };
  const Case cases[] = {{1, 10, 0.05f, 0.004134251720988773},
                        {2, 10, 0.005f, 0.005015055108495052},
                        {3, 5, 0.001f, 0.007430523619673349},
                        {1, 10, 1e-6f, 1.6511967666695566e-12}};
  for (const Case& c : cases) {
    const numlib::Counted<float> y = numlib::snedecorQuantileCounted(c.N1, c.N2, c.A);
    EXPECT_TRUE(within(y.value, c.fractile, 2e-6 * c.fractile)) << c.N1 << " " << c.N2 << " " << c.A;
    EXPECT_LT(y.work, 300);
  }
}

// Fractiles of 2048 or more stall after the crossing and end with the best
// single-precision value below the root of the library's distribution function; where the
// walk with steps of 10 would take thousands of steps, the step grows instead.
TEST(SnedecorQuantile, LargeFractiles) {
  struct Case {
    float N1, N2, A;
  };
  const Case cases[] = {{1, 1, 0.99f}, {1, 1, 0.9999f}, {0.5f, 1, 0.9f}};
  for (const Case& c : cases) {
    const numlib::Counted<float> y = numlib::snedecorQuantileCounted(c.N1, c.N2, c.A);
    EXPECT_LT(numlib::snedecorCdf(y.value, c.N1, c.N2), c.A);
    const float above = std::fmax(std::nextafter(std::nextafter(y.value, kInf), kInf), y.value + 1e-4f);
    EXPECT_GE(numlib::snedecorCdf(above, c.N1, c.N2), c.A);
    EXPECT_LT(y.work, 6000);
  }
  // Reference: mpmath, the fractile of the exact distribution function at the
  // single-precision level 0.99 (4052.1884256807; scipy.stats.f.ppf agrees).
  EXPECT_TRUE(within(numlib::snedecorQuantile(1, 1, 0.99f), 4052.1884256806997, 2e-3));
}

TEST(SnedecorQuantile, NoValueOutsideTheDomain) {
  for (float N : {0.0f, -1.0f, kNaN}) {
    EXPECT_TRUE(std::isnan(numlib::snedecorQuantile(N, 10, 0.5f))) << N;
    EXPECT_TRUE(std::isnan(numlib::snedecorQuantile(10, N, 0.5f))) << N;
  }
  for (float A : {0.0f, 1.0f, 1.5f, kNaN}) EXPECT_TRUE(std::isnan(numlib::snedecorQuantile(3, 4, A))) << A;
}

TEST(BetaQuantile, StatedValues) {
  EXPECT_TRUE(matchesDigits(numlib::betaQuantile(2, 3, 0.5f), "0.3857269"));
  EXPECT_TRUE(matchesDigits(numlib::betaQuantile(0.5f, 0.5f, 0.9f), "0.9755281"));
  EXPECT_TRUE(matchesDigits(numlib::betaQuantile(10, 2, 0.05f), "0.6356400"));
  EXPECT_EQ(numlib::betaQuantile(2, 3, 0), 0.0);
  EXPECT_TRUE(matchesDigits(numlib::betaQuantile(2, 3, 1), "0.999997"));
}

TEST(BetaQuantile, ResultIsASinglePrecisionPosition) {
  for (float A : {0.1f, 0.37f, 0.9f}) {
    const double x = numlib::betaQuantile(3, 4, A);
    EXPECT_EQ(x, static_cast<double>(static_cast<float>(x))) << A;
  }
}

// Reference: scipy.stats.beta.ppf; final step 0.1·2^−17 ≈ 7.6E−7.
TEST(BetaQuantile, AgreesWithScipy) {
  struct Case {
    float a, b, A;
    double fractile;
  };
  const Case cases[] = {{0.1f, 5, 0.3f, 7.865949483820448e-07},
                        {200, 300, 0.7f, 0.41139580345965165},
                        {0.5f, 0.5f, 0.1f, 0.024471742575729694},
                        {2, 3, 0.5f, 0.38572756813238945}};
  for (const Case& c : cases) {
    EXPECT_TRUE(lowerEndBelow(numlib::betaQuantile(c.a, c.b, c.A), c.fractile, 0.1f * 0x1p-17, 1e-7))
        << c.a << " " << c.b;
  }
}

TEST(BetaQuantile, NoValueOutsideTheDomain) {
  for (float A : {-0.1f, 1.1f, kNaN}) EXPECT_TRUE(std::isnan(numlib::betaQuantile(2, 3, A))) << A;
  for (float s : {0.0f, -1.0f, kNaN}) {
    EXPECT_TRUE(std::isnan(numlib::betaQuantile(s, 3, 0.5f))) << s;
    EXPECT_TRUE(std::isnan(numlib::betaQuantile(2, s, 0.5f))) << s;
  }
}

}  // namespace
