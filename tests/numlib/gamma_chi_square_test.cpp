#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numlib/chi_square_quantile.h"
#include "numlib/gamma_cdf.h"
#include "quantile_check.h"
#include "stated_digits.h"

namespace {

using numlib_test::lowerEndBelow;
using numlib_test::matchesDigits;
using numlib_test::within;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(GammaCdf, StatedValues) {
  EXPECT_TRUE(matchesDigits(numlib::gammaCdf(1, 1, 1), "0.6321206"));
  EXPECT_TRUE(matchesDigits(numlib::gammaCdf(10, 5, 0.5f), "0.5595067"));
  EXPECT_EQ(numlib::gammaCdf(62, 1, 1), 1.0);  // the 1E25 exit
  // 1 − e^−60 = 1 − 8.8E−27: the series gave 1.0000000000008 with ln Γ(1) off by the cut of
  // logGamma's series (8E−13), and rounding past 1 is clamped; with ln Γ(1) exact it is 1
  // up to the rounding of the series' exponent, whose terms reach 60 (1.4E−14), and a
  // probability is never above 1.
  EXPECT_LE(numlib::gammaCdf(60, 1, 1), 1.0);
  EXPECT_TRUE(within(numlib::gammaCdf(60, 1, 1), 1.0, 2e-14));
}

TEST(GammaCdf, EarlyReturns) {
  struct Case {
    float x, r, L;
    double value;
  };
  const Case cases[] = {
      {0, 2, 1, 0.0},  {-1, 2, 1, 0.0}, {1, 2, 0, 0.0},  {1, 2, -3, 0.0},
      {0, -1, 1, 0.0}, {1, 0, 1, 1.0},  {1, -2, 1, 1.0}, {std::numeric_limits<float>::infinity(), 3, 1, 1.0}};
  for (const Case& c : cases) EXPECT_EQ(numlib::gammaCdf(c.x, c.r, c.L), c.value) << c.x << " " << c.r << " " << c.L;
}

// Reference: mpmath gammainc(r, 0, L·x, regularized=True) at the single-precision r and
// L·x (40 digits). The shapes' log-gamma values are formed in double precision; the value
// loses a little where r·ln u − u − ln Γ(r) is a difference of values in the hundreds.
TEST(GammaCdf, AgreesWithMpmath) {
  struct Case {
    float x, r, L;
    double value, relative;
  };
  const Case cases[] = {
      {1, 1, 1, 0.63212055882855768, 1.5e-12},   {0.5f, 0.3f, 1, 0.81381179685284556, 1.5e-12},
      {3, 2, 2, 0.98264873476333549, 1.5e-12},   {50, 40, 1, 0.93542963107886702, 3e-12},
      {8, 20, 3, 0.81973948582980804, 3e-12},    {0.01f, 1, 1, 0.009950166029538564, 1.5e-12},
      {100, 110, 1, 0.17055989790810473, 2e-11}, {12, 3, 0.25f, 0.57680991887315648, 1.5e-12},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(within(numlib::gammaCdf(c.x, c.r, c.L), c.value, c.relative * c.value)) << c.x << " " << c.r;
  }
}

TEST(GammaCdf, NoValueWhereTheSeriesCannotBeFormed) {
  for (const auto& [x, r, L] :
       {std::tuple{kNaN, 2.0f, 1.0f}, std::tuple{1.0f, kNaN, 1.0f}, std::tuple{1.0f, 2.0f, kNaN},
        std::tuple{1.0f, std::numeric_limits<float>::infinity(), 1.0f},
        // shapes above 2^24, where ln Γ(r) keeps fewer than single-precision digits, near
        // their means and so large that the first term already ends the series (once
        // 2.56E-07 and 1.2E+12 from one term)
        std::tuple{3e7f, 3e7f, 1.0f}, std::tuple{1e13f, 1e13f, 1.0f}, std::tuple{1e16f, 1e16f, 1.0f},
        std::tuple{16777218.0f, 16777218.0f, 1.0f}}) {
    EXPECT_TRUE(std::isnan(numlib::gammaCdf(x, r, L))) << x << " " << r << " " << L;
  }
}

TEST(ChiSquareQuantile, StatedValues) {
  struct Case {
    float Nu, A;
    const char* digits;
  };
  // Above 100 degrees of freedom the fractile is searched as well: at (101, 0.99) it was the
  // Wilson–Hilferty value 136.9843, while the fractile is 136.97101 (mpmath).
  const Case cases[] = {{10, 0.95f, "18.30703"}, {1, 0.95f, "3.841457"},  {2, 0.01f, "0.02009501"},
                        {100, 0.99f, "135.8067"}, {101, 0.99f, "136.9710"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(matchesDigits(numlib::chiSquareQuantile(c.Nu, c.A), c.digits)) << c.Nu << " " << c.A;
  }
}

// Reference: scipy.stats.chi2.ppf at the single-precision Nu and A (mpmath gammainc for the
// last five). The cases with small Nu and small A have a Wilson–Hilferty value at or below
// 0 (or one so small that the walk from it would take thousands of steps); they start from
// the lower bound 2·(A·Γ(Nu/2 + 1))^(2/Nu) and keep the significant digits of their tiny
// fractiles. Above 128 the final steps round away and the search ends with the best
// single-precision value below the fractile.
TEST(ChiSquareQuantile, AgreesWithScipyIncludingStartsBelowZero) {
  struct Case {
    float Nu, A;
    double fractile, step;
  };
  const Case cases[] = {
      {10, 0.95f, 18.307037283220158, 1e-5},
      {50, 0.3f, 44.31330729388552, 1e-5},
      {3, 0.999f, 16.266263445286486, 1e-5},
      {1, 0.01f, 0.00015708785088696, 0.00015708785088696 * 0x1p-19},       // x0 ≤ 0
      {2, 0.001f, 0.0020010007622570606, 0.0020010007622570606 * 0x1p-19},  // x0 ≤ 0
      {0.5f, 0.1f, 0.00013500125575981563, 0.00013500125575981563 * 0x1p-19},
      {0.1f, 0.05f, 1.114776424525577e-26, 1.114776424525577e-26 * 0x1p-19},
      {0.05f, 0.5f, 1.0422493544394823e-12, 1.0422493544394823e-12 * 0x1p-19},
      {1, 0.0496f, 0.0038693967543143508, 0.0038693967543143508 * 0x1p-19},  // tiny positive x0
      {170, 0.5f, 169.3338001101626, 3e-5},
      {200, 0.5f, 199.33372983863097, 3e-5},
      {1000, 0.01f, 898.9124465803717, 1.2e-4},
      // Far tails and the Wilson–Hilferty value's own range: the half-whole shape ½ took
      // ln Γ(½) with the rounding of a single-precision product (2.3E−8), all of the tail
      // 1 − A = 1.01E−6 but 2 %, and gave 23.86537; above 100 degrees of freedom the value
      // was the approximation, 83.829 and 163.670 at 120.
      {1, 0.999999f, 23.902731322793078, 1e-5},
      {120, 0.005f, 83.851572070564302, 1e-5},
      {120, 0.995f, 163.64819007734636, 2e-5},
      {101, 0.99f, 136.97101006517278, 2e-5},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(lowerEndBelow(numlib::chiSquareQuantile(c.Nu, c.A), c.fractile, c.step, 1e-6 * c.fractile))
        << c.Nu << " " << c.A;
  }
}

// Beyond 2^25 degrees of freedom gammaCdf has no value, and the fractile is the
// Wilson–Hilferty value, as close to R's qchisq as the floats there allow (4 apart).
TEST(ChiSquareQuantile, WilsonHilfertyValueWhereTheSeriesHasNoValue) {
  struct Case {
    float Nu, A;
    double fractile;  // R qchisq(A, Nu) at the single-precision A
  };
  const Case cases[] = {{67108864, 0.005f, 67079026.162268527}, {67108864, 0.5f, 67108863.333333336},
                        {1e9f, 0.995f, 1000115198.3597677}};
  for (const Case& c : cases) {
    const float x = numlib::chiSquareQuantile(c.Nu, c.A);
    EXPECT_TRUE(within(x, c.fractile, std::nextafter(x, INFINITY) - x)) << c.Nu << " " << c.A;
  }
}

// The upper tail Q: the level 1 − Q is formed in double precision, so that a small tail
// keeps its digits (in single precision 1 − 1E−6 is 0.99999899, a tail of 1.0133E−6).
// Reference: mpmath gammainc(Nu/2, x/2, ∞, regularized) = Q at the single-precision Q.
TEST(ChiSquareUpperQuantile, SmallTailsKeepTheirDigits) {
  struct Case {
    float Nu, Q;
    double fractile, step;
  };
  const Case cases[] = {{2, 1e-6f, 27.631021120978063, 1e-5},   {122, 0.005f, 165.97950248542544, 2e-5},
                        {10, 0.05f, 18.307038005146705, 1e-5},  {1, 1e-7f, 28.373987339156022, 1e-5},
                        {30, 0.999f, 11.587935706788951, 1e-5}, {4, 0.5f, 3.3566939800333213, 1e-5}};
  for (const Case& c : cases) {
    EXPECT_TRUE(lowerEndBelow(numlib::chiSquareUpperQuantile(c.Nu, c.Q), c.fractile, c.step, 1e-6 * c.fractile))
        << c.Nu << " " << c.Q;
  }
}

TEST(ChiSquareQuantile, NoValueOutsideTheDomain) {
  struct Case {
    float Nu, A;
  };
  const Case cases[] = {{0, 0.5f}, {-1, 0.5f}, {kNaN, 0.5f}, {std::numeric_limits<float>::infinity(), 0.5f},
                        {3, 0},    {3, 1},     {3, -0.1f},   {3, 1.5f},
                        {3, kNaN}};
  for (const Case& c : cases) {
    EXPECT_TRUE(std::isnan(numlib::chiSquareQuantile(c.Nu, c.A))) << c.Nu << " " << c.A;
    EXPECT_TRUE(std::isnan(numlib::chiSquareUpperQuantile(c.Nu, c.A))) << c.Nu << " " << c.A;
  }
}

}  // namespace
