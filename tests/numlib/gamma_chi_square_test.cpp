#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numlib/chi_square_quantile.h"
#include "numlib/gamma_cdf.h"
#include "quantile_check.h"
#include "stated_digits.h"

namespace {

using numlib::ChiSquareVariant;
using numlib_test::lowerEndBelow;
using numlib_test::matchesDigits;
using numlib_test::within;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(GammaCdf, StatedValues) {
  EXPECT_TRUE(matchesDigits(numlib::gammaCdf(1, 1, 1), "0.6321206"));
  EXPECT_TRUE(matchesDigits(numlib::gammaCdf(10, 5, 0.5f), "0.5595067"));
  EXPECT_EQ(numlib::gammaCdf(62, 1, 1), 1.0);  // the 1E25 exit
  // The series gives 1.0000000000008 here: rounding past 1 is clamped, a probability is
  // never above 1.
  EXPECT_EQ(numlib::gammaCdf(60, 1, 1), 1.0);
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
// L·x (40 digits). Whole shapes keep about 1.5E−12 relative (the series cut of log-gamma
// at the shifted argument 10 is 8.2E−13) and lose a little more where r·ln u − u − ln Γ(r)
// is a difference of values in the hundreds. A fractional shape takes ln Γ without the
// rounding of a single-precision shift product.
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
    ChiSquareVariant variant;
    const char* digits;
  };
  const Case cases[] = {
      {10, 0.95f, ChiSquareVariant::WilsonHilfertyAbove100, "18.30703"},
      {1, 0.95f, ChiSquareVariant::WilsonHilfertyAbove100, "3.841457"},
      {2, 0.01f, ChiSquareVariant::WilsonHilfertyAbove100, "0.02009501"},
      {100, 0.99f, ChiSquareVariant::WilsonHilfertyAbove100, "135.8067"},
      {100, 0.99f, ChiSquareVariant::AlwaysSearched, "135.8067"},
      {101, 0.99f, ChiSquareVariant::WilsonHilfertyAbove100, "136.9843"},  // Wilson–Hilferty value itself
      {101, 0.99f, ChiSquareVariant::AlwaysSearched, "136.9710"},          // searched
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(matchesDigits(numlib::chiSquareQuantile(c.Nu, c.A, c.variant), c.digits)) << c.Nu << " " << c.A;
  }
}

// Reference: scipy.stats.chi2.ppf at the single-precision Nu and A. The cases with small
// Nu and small A have a Wilson–Hilferty value at or below 0 (or one so small that the walk
// from it would take thousands of steps); they start from the lower bound
// 2·(A·Γ(Nu/2 + 1))^(2/Nu) and keep the significant digits of their tiny fractiles.
// slack: an odd Nu gives a half-integer shape whose log-gamma carries the rounding of the
// single-precision shift product (about 1E−8 in the distribution function here), which in
// the far tail (Nu = 3, A = 0.999, density 5E−4) moves the root by a few 1E−5.
TEST(ChiSquareQuantile, AgreesWithScipyIncludingStartsBelowZero) {
  struct Case {
    float Nu, A;
    ChiSquareVariant variant;
    double fractile, step;
    double slack = 0.0;
  };
  const ChiSquareVariant calc = ChiSquareVariant::WilsonHilfertyAbove100;
  const ChiSquareVariant plot = ChiSquareVariant::AlwaysSearched;
  const Case cases[] = {
      {10, 0.95f, calc, 18.307037283220158, 1e-5},
      {50, 0.3f, calc, 44.31330729388552, 1e-5},
      {3, 0.999f, calc, 16.266263445286487, 1e-5, 1e-4},
      {1, 0.01f, calc, 0.00015708785088696, 0.00015708785088696 * 0x1p-19},       // x0 ≤ 0
      {2, 0.001f, calc, 0.0020010007622570606, 0.0020010007622570606 * 0x1p-19},  // x0 ≤ 0
      {0.5f, 0.1f, calc, 0.00013500125575981563, 0.00013500125575981563 * 0x1p-19},
      {0.1f, 0.05f, calc, 1.114776424525577e-26, 1.114776424525577e-26 * 0x1p-19},
      {0.05f, 0.5f, calc, 1.0422493544394823e-12, 1.0422493544394823e-12 * 0x1p-19},
      {1, 0.0496f, calc, 0.0038693967543143508, 0.0038693967543143508 * 0x1p-19},  // tiny positive x0
      // The plotter searches every Nu; above 128 the final steps round away and the search
      // ends with the best single-precision value below the fractile.
      {170, 0.5f, plot, 169.3338001101626, 3e-5},
      {200, 0.5f, plot, 199.33372983863097, 3e-5},
      {1000, 0.01f, plot, 898.9124465803717, 1.2e-4},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(
        lowerEndBelow(numlib::chiSquareQuantile(c.Nu, c.A, c.variant), c.fractile, c.step, 1e-6 * c.fractile + c.slack))
        << c.Nu << " " << c.A;
  }
}

TEST(ChiSquareQuantile, CalculatorReturnsTheApproximationOnlyAboveOneHundred) {
  for (float A : {0.01f, 0.5f, 0.95f}) {
    const float calculator = numlib::chiSquareQuantile(101, A, ChiSquareVariant::WilsonHilfertyAbove100);
    const float plotter = numlib::chiSquareQuantile(101, A, ChiSquareVariant::AlwaysSearched);
    EXPECT_NE(calculator, plotter) << A;
    EXPECT_LT(std::fabs(calculator - plotter), 0.05f) << A;
    EXPECT_EQ(numlib::chiSquareQuantile(100, A, ChiSquareVariant::WilsonHilfertyAbove100),
              numlib::chiSquareQuantile(100, A, ChiSquareVariant::AlwaysSearched))
        << A;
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
    for (ChiSquareVariant v : {ChiSquareVariant::WilsonHilfertyAbove100, ChiSquareVariant::AlwaysSearched}) {
      EXPECT_TRUE(std::isnan(numlib::chiSquareQuantile(c.Nu, c.A, v))) << c.Nu << " " << c.A;
    }
  }
}

}  // namespace
