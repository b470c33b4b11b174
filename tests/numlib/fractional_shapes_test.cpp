// Shapes that are neither whole nor half-whole: the beta section, the Fisher N1 search, the
// gamma shape search and the plotter pass them. Formed in single precision, a + b and the
// series counters, and the shift products of log-gamma, carried errors of 1E−7 to 1E−5
// that the complementary branch of the incomplete beta function (x above 0.5) turned into
// absolute errors of its result: just above x = 0.5 a tail of 2.4E−6 became 0, and the
// fractiles of such tails were far off.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numlib/beta_quantile.h"
#include "numlib/incomplete_beta.h"
#include "numlib/snedecor_quantile.h"
#include "quantile_check.h"
#include "stated_digits.h"

namespace {

using numlib_test::lowerEndBelow;
using numlib_test::within;

// Reference: mpmath 1.2.1 betainc(a, b, 0, x, regularized=True) at 40 digits, at the
// single-precision arguments (0.50000006 is the float after 0.5). The complementary branch
// keeps an absolute error of about 1E−12 (the series cut of log-gamma), the direct one a
// relative error of about 1E−11.
TEST(FractionalShapes, IncompleteBetaAgreesWithMpmathOnBothBranches) {
  struct Case {
    float x, a, b;
    double value;
  };
  const Case cases[] = {
      {0.5f, 28.5f, 4.2077165f, 2.3677880843833383e-6},  {0.50000006f, 28.5f, 4.2077165f, 2.3677952868294155e-6},
      {0.6f, 28.5f, 4.2077165f, 0.00022115140380580794}, {0.7f, 83.86724f, 5.795665f, 8.4447634326471863e-9},
      {0.4f, 1.3f, 17.7f, 0.99975463089049241},          {0.45f, 3.3f, 9.9f, 0.94277682083546},
      {0.55f, 9.9f, 3.3f, 0.057223179164539995},         {0.9f, 123.4f, 7.7f, 0.036309996272996213},
      {0.1226f, 1.0371805f, 96.5f, 0.99999629746192494}, {0.3f, 0.7f, 0.3f, 0.17482877463322033},
      {0.999f, 2.2f, 0.35f, 0.87498077202172245},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(within(numlib::incompleteBeta(c.x, c.a, c.b), c.value, 2e-12 + 1e-11 * c.value))
        << c.x << " " << c.a << " " << c.b;
  }
}

// The fractiles of the report. Reference: bisection on the mpmath betainc above (the
// Snedecor one at X = N1·y/(N1·y + N2)); the searches return the lower end of their final
// interval. They gave 0.5 and 93.04.
TEST(FractionalShapes, FractilesOfSmallTails) {
  EXPECT_TRUE(
      lowerEndBelow(numlib::betaQuantile(83.86724f, 5.795665f, 5.62429e-6f), 0.7668711558, 0.1 * 0x1p-17, 1e-9));
  EXPECT_TRUE(
      lowerEndBelow(numlib::snedecorQuantile(2.0743613f, 193.0f, 0.999996f), 12.91735711, 10.0 * 0x1p-17, 1e-6));
}

// The function does not jump where its series changes branch: from x = 0.5 to the next
// float it moves by no more than the density allows over that step, for shapes from 0.3 to
// 200 on both sides of every tail. The density bound is taken at the larger end and
// widened by 1%, with 1E−9 relative and 2E−12 absolute for the rounding of either side.
TEST(FractionalShapes, NoJumpAcrossOneHalf) {
  const std::vector<float> shapes = {0.3f,  0.77f, 1.3f,      2.2077165f, 4.2077165f, 5.795665f, 7.3f,
                                     12.9f, 28.3f, 83.86724f, 123.4f,     193.7f,     200.1f};
  const float x0 = 0.5f;
  const float x1 = std::nextafter(0.5f, 1.0f);
  for (float a : shapes) {
    for (float b : shapes) {
      const double I0 = numlib::incompleteBeta(x0, a, b);
      const double I1 = numlib::incompleteBeta(x1, a, b);
      const double logB = std::lgamma(static_cast<double>(a)) + std::lgamma(static_cast<double>(b)) -
                          std::lgamma(static_cast<double>(a) + b);
      auto density = [&](double x) { return std::exp((a - 1.0) * std::log(x) + (b - 1.0) * std::log1p(-x) - logB); };
      const double step = (static_cast<double>(x1) - x0) * std::fmax(density(x0), density(x1)) * 1.01;
      EXPECT_GE(I1, I0 - 2e-12) << a << " " << b;
      EXPECT_TRUE(within(I1, I0, step + 1e-9 * I0 + 2e-12)) << a << " " << b;
    }
  }
}

}  // namespace
