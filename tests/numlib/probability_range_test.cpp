// No distribution function gives a value outside [0, 1]: parameters outside the domain give
// no value, and rounding at the ends of the range is clamped. The cases of the report, and
// sweeps of the places where the rounding showed.

#include <gtest/gtest.h>

#include <cmath>

#include "numlib/numlib.h"

namespace {

::testing::AssertionResult isProbability(double v) {
  if (v >= 0.0 && v <= 1.0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << v << " is not in [0, 1]";
}

TEST(ProbabilityRange, CasesOfTheReport) {
  // They gave −7.85E−8, −1.2E−8, 1.27E30, −0.379 and −3.24. The true values are about
  // 1E−17 (a z of −8.5), 1.17E−9 (mpmath ncdf), none (p < 0), 0 as the central function has
  // it at a y whose half rounds to 0, and 0.14353314 (mpmath Poisson sum of betainc).
  float r = 116758, n = 206152, K = 8959980;
  EXPECT_EQ(numlib::hypergeometricCdf(r, n, 15565549, K), 0.0);
  const double normal = numlib::normalCdf(-5.9725175f);
  EXPECT_TRUE(isProbability(normal));
  EXPECT_LT(normal, 2e-8);  // the rounding of z² to single precision, about 1E−8
  EXPECT_TRUE(std::isnan(numlib::binomialCdf(0, 100, -1)));
  EXPECT_TRUE(std::isnan(numlib::binomialCdf(3, 10, -1e-30f)));
  EXPECT_EQ(numlib::noncentralChiSquareCdf(1.4e-45f, 1e-40f, 1.0000001f), 0.0);
  EXPECT_NEAR(numlib::noncentralSnedecorCdf(0.00844f, 0.5f, 9999999, 0.99923f), 0.14353314277351914, 1e-7);
}

// The normal series near ±8, the hypergeometric complement of a far tail of a large
// population, and gamma and noncentral chi-square far in their upper tails with fractional
// shapes.
TEST(ProbabilityRange, RoundingAtTheEndsIsClamped) {
  for (float z = -8.0f; z <= 8.0f; z += 0.0625f) {
    EXPECT_TRUE(isProbability(numlib::normalCdf(z))) << z;
    EXPECT_TRUE(isProbability(numlib::normalCdf(std::nextafter(z, 0.0f)))) << z;
  }
  for (float r = 116000; r <= 118000; r += 250) {
    float rr = r, n = 206152, K = 8959980;
    EXPECT_TRUE(isProbability(numlib::hypergeometricCdf(rr, n, 15565549, K))) << r;
  }
  for (float shape : {0.37f, 1.3f, 4.2077165f, 17.3f, 250.7f, 1e5f + 0.3f, 4e6f + 0.25f}) {
    for (float factor : {1.5f, 3.0f, 10.0f, 60.0f}) {
      const float x = shape * factor + 40.0f;
      EXPECT_TRUE(isProbability(numlib::gammaCdf(x, shape, 1.0f))) << x << " " << shape;
      EXPECT_TRUE(isProbability(numlib::noncentralChiSquareCdf(x, shape, shape))) << x << " " << shape;
      EXPECT_TRUE(isProbability(numlib::noncentralSnedecorCdf(factor, shape, 30.0f, shape))) << factor << " " << shape;
    }
  }
}

}  // namespace
