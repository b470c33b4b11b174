#include "numlib/incomplete_beta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "stated_digits.h"

namespace {

using numlib_test::matchesDigits;
using numlib_test::within;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(IncompleteBeta, StatedValues) {
  EXPECT_TRUE(within(numlib::incompleteBeta(0.5f, 5.0f, 5.0f), 0.5, 1e-12));
  EXPECT_TRUE(matchesDigits(numlib::incompleteBeta(0.3f, 2.0f, 3.0f), "0.3483000"));
  EXPECT_TRUE(matchesDigits(numlib::incompleteBeta(0.7f, 2.0f, 3.0f), "0.9163000"));
}

TEST(IncompleteBeta, EndsOfTheUnitIntervalSkipTheSeries) {
  struct Case {
    float x;
    double value;
  };
  const Case cases[] = {{0.0f, 0.0}, {-0.5f, 0.0}, {-kInf, 0.0}, {1.0f, 1.0}, {1.5f, 1.0}, {kInf, 1.0}};
  for (const Case& c : cases) {
    const numlib::Counted<double> r = numlib::incompleteBetaCounted(c.x, 2.0f, 3.0f);
    EXPECT_EQ(r.value, c.value) << c.x;
    EXPECT_EQ(r.work, 0) << c.x;
  }
}

TEST(IncompleteBeta, GrowingSumsReturnTheirLimitExactly) {
  EXPECT_EQ(numlib::incompleteBeta(0.5f, 1.0f, 1000.0f), 1.0);
  EXPECT_EQ(numlib::incompleteBeta(0.6f, 1000.0f, 1.0f), 0.0);
  // a + b beyond 2^24, where only the limit has a value: the sum passes 1E30.
  EXPECT_EQ(numlib::incompleteBeta(0.5f, 1.0f, 3e7f), 1.0);
}

// Reference: mpmath betainc(a, b, 0, x, regularized=True) at the single-precision x, a, b
// (40 digits). The series stops at terms below 1E−13 and the result passes through
// exp(ln …) of values up to a few hundred, so about 1E−12 absolute is what it reaches with
// every shape: the log-gamma constants are formed in double precision for fractional shapes
// as for whole ones.
TEST(IncompleteBeta, AgreesWithMpmath) {
  struct Case {
    float x, a, b;
    double value;
  };
  const Case cases[] = {
      {0.3f, 2, 3, 0.34830002102851874},
      {0.7f, 2, 3, 0.91629999098777743},
      {0.01f, 2, 3, 0.00059202997371166973},
      {0.2f, 0.5f, 0.5f, 0.29516723767246},
      {0.5f, 10, 10, 0.5},
      {0.8f, 3, 30, 1.0},
      {0.95f, 50, 2, 0.26930729036316517},
      {0.001f, 0.5f, 5, 0.077718009739817253},
      {0.999f, 2, 0.3f, 0.83637810769281227},
      {0.4f, 100, 150, 0.50343568696336207},
      {0.6f, 0.3f, 0.7f, 0.7773849482764881},
      {0.05f, 1, 1, 0.05000000074505806},
      {0.3f, 25, 8, 2.6475256335638826e-8},
      {0.7f, 7.5f, 12.5f, 0.99864491698592204},
  };
  for (const Case& c : cases) {
    const double allowed = 1e-12 + 1e-11 * c.value;
    EXPECT_TRUE(within(numlib::incompleteBeta(c.x, c.a, c.b), c.value, allowed)) << c.x << " " << c.a << " " << c.b;
  }
}

// Long series with a + b near 2^24, the largest sum with a value: a = b at x = 0.5 needs
// about 31700 terms, with counters that pass 2^24 on the way (as single-precision
// counters they stopped there); from a + b above 2^24 on there is no value. Reference:
// I_0.5(a, a) = ½; I_x(8E6, 8E6) at the single-precision 0.4999 by scipy.special.betainc
// 1.10.1 (0.21188601102) and by mpmath quadrature of the density (0.21188601205); the
// log-beta constant of shapes this large is about −1.1E7, so the library's result carries
// about 1E−8 relative from its rounding.
TEST(IncompleteBeta, LongSeriesUpToTheLargestShapeSum) {
  struct Case {
    float x, a;
    double value;  // NaN: no value
  };
  const double none = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {{0.5f, (16777216.0f - 30000.0f) / 2.0f, 0.5},
                        {0.5f, (16777216.0f - 300000.0f) / 2.0f, 0.5},
                        {0.5f, 16777216.0f / 2.0f, 0.5},
                        {0.5f, 16777218.0f / 2.0f, none},
                        {0.4999f, 8e6f, 0.211886011}};
  for (const Case& c : cases) {
    const numlib::Counted<double> r = numlib::incompleteBetaCounted(c.x, c.a, c.a);
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(r.value)) << c.a << " gave " << r.value;
      EXPECT_LE(r.work, numlib::kTermsBeyondLargestShape) << c.a;
    } else {
      EXPECT_GT(r.work, 20000) << c.a;
      EXPECT_TRUE(within(r.value, c.value, 1e-7)) << c.x << " " << c.a;
    }
  }
}

TEST(IncompleteBeta, NoValueWithoutPositiveShapesOrBeyondTheLargestShapeSum) {
  struct Case {
    float x, a, b;
  };
  const Case cases[] = {{0.3f, 0, 3},
                        {0.3f, 2, 0},
                        {0.3f, -1, 3},
                        {0.3f, 2, -1},
                        {kNaN, 2, 3},
                        {0.3f, kNaN, 3},
                        {0.3f, 2, kNaN},
                        {0.3f, kInf, 3},
                        {0.3f, 2, kInf},
                        {0.5f, 3e38f, 3e38f},
                        // a + b past 2^24 while the series converges
                        {0.5f, 2e7f, 2e7f},
                        {0.6f, 3e7f, 2e7f},
                        {1e-9f, 0.5f, 3e7f},
                        {0.99999994f, 3e7f, 0.5f}};
  for (const Case& c : cases) {
    const numlib::Counted<double> r = numlib::incompleteBetaCounted(c.x, c.a, c.b);
    EXPECT_TRUE(std::isnan(r.value)) << c.x << " " << c.a << " " << c.b << " gave " << r.value;
  }
}

// The form with its argument in double precision is the same series: at every
// single-precision argument it gives the single-precision form's value and term count,
// bit for bit.
TEST(IncompleteBetaDoubleArgument, AtSinglePrecisionArgumentsIsTheSameFunction) {
  const float xs[] = {-kInf,       -0.5f, 0.0f,   1e-38f,      1e-6f, 0.01f, 0.3f, 0.5f,
                      0.50000006f, 0.7f,  0.999f, 0.99999994f, 1.0f,  kInf,  kNaN};
  const float shapes[] = {1e-30f, 0.05f, 0.5f, 1.0f, 2.5f, 30.0f, 1e4f};
  for (float a : shapes) {
    for (float b : shapes) {
      for (float x : xs) {
        const numlib::Counted<double> single = numlib::incompleteBetaCounted(x, a, b);
        const numlib::Counted<double> wide = numlib::incompleteBetaDoubleArgument(x, a, b);
        if (std::isnan(single.value)) {
          EXPECT_TRUE(std::isnan(wide.value)) << x << " " << a << " " << b;
        } else {
          EXPECT_EQ(wide.value, single.value) << x << " " << a << " " << b;
        }
        EXPECT_EQ(wide.work, single.work) << x << " " << a << " " << b;
      }
    }
  }
}

// Arguments no single-precision number can hold: far below the smallest float, and
// between two floats. Reference: mpmath betainc(a, b, 0, x, regularized=True) at the
// double x and the single-precision a, b (40 digits); the allowed error is that of the
// log-gamma values of fractional shapes (see above).
TEST(IncompleteBetaDoubleArgument, KeepsArgumentsBeyondSinglePrecision) {
  struct Case {
    double x;
    float a, b;
    double value, relative;
  };
  const Case cases[] = {
      {1e-62, 0.005f, 0.5f, 0.48641553537282202, 6e-7},   {1e-40, 0.5f, 0.5f, 6.3661977236758132e-21, 6e-7},
      {1e-30, 2, 3, 6.000000000000001e-60, 1e-11},        {1e-80, 5e-7f, 0.5f, 0.99990720775521189, 6e-7},
      {3.7e-20, 0.05f, 0.5f, 0.099993559448644444, 6e-7}, {0.3 + 1e-9, 2, 3, 0.34830000176400003, 1e-11},
      {0.7 + 1e-9, 2, 3, 0.91630000075599994, 1e-11},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(within(numlib::incompleteBetaDoubleArgument(c.x, c.a, c.b).value, c.value, c.relative * c.value))
        << c.x << " " << c.a << " " << c.b;
  }
  // Single precision would have rounded these arguments to 0 (value 0) or to 0.3 and 0.7.
  EXPECT_NE(numlib::incompleteBetaDoubleArgument(0.3 + 1e-9, 2, 3).value, numlib::incompleteBeta(0.3f, 2, 3));
  EXPECT_NE(numlib::incompleteBetaDoubleArgument(0.7 + 1e-9, 2, 3).value, numlib::incompleteBeta(0.7f, 2, 3));
}

}  // namespace
