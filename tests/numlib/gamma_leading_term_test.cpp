#include "numlib/gamma_leading_term.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace numlib {
namespace {

// The references are mpmath 1.2.1's (40 digits): findroot on
// ln gammainc(Nu/2, 0, e^t, regularized=True) − ln A in t = ln(x/2), and gammainc itself,
// at the single-precision values of the arguments.
TEST(GammaLeadingTerm, ChiSquareFractilesBelowTheSingleRange) {
  struct Case {
    float Nu, A;
    double logX;
  };
  const Case cases[] = {
      {0.01f, 0.05f, -599.02643125524635164},   // x = 7.016594709E-261
      {0.01f, 0.35f, -209.844399131499346},     // x = 7.340664897E-92
      {2e-7f, 0.5f, -6931471.6086660013301},    // x = 1.345511145E-3010300
      {0.001f, 0.95f, -102.47026635013424721},  // x = 3.145783028E-45
      {0.3f, 1e-30f, -460.28589448466731719},   // x = 1.260015616E-200
      {1.5f, 1e-40f, -122.22393312702053797},   // x = 8.295074415E-54
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Nu = " << c.Nu << ", A = " << c.A);
    // Seven significant digits of x need ln x to within about 5E−8, whatever its size.
    EXPECT_NEAR(chiSquareLogFractileBelowSingle(c.Nu, c.A), c.logX, 2e-8);
  }
}

TEST(GammaLeadingTerm, NoValueWhereASingleHoldsTheFractileOrTheArgumentsHaveNone) {
  // mpmath: the fractile of Nu = .01 at A = .65 is 4.313177713E-38, a normal float.
  EXPECT_TRUE(std::isnan(chiSquareLogFractileBelowSingle(0.01f, 0.65f)));
  EXPECT_TRUE(std::isnan(chiSquareLogFractileBelowSingle(1.0f, 0.5f)));
  for (float Nu : {0.0f, -1.0f, INFINITY, NAN}) EXPECT_TRUE(std::isnan(chiSquareLogFractileBelowSingle(Nu, 0.5f)));
  for (float A : {0.0f, 1.0f, -0.5f, NAN}) EXPECT_TRUE(std::isnan(chiSquareLogFractileBelowSingle(0.01f, A)));
}

TEST(GammaLeadingTerm, DistributionFunctionBelowTheSingleRange) {
  struct Case {
    double lnU;
    float r;
    double P;
  };
  const Case cases[] = {
      {-6931471.0, 1e-7f, 0.50000006509066409195},
      {-100.0, 0.5f, 2.1763611469811220564e-22},
      {-600.0, 0.005f, 0.04992994447922698074},
      {-95.0, 2.0f, 1.5241174754859283924e-83},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ln u = " << c.lnU << ", r = " << c.r);
    EXPECT_NEAR(gammaCdfBelowSingle(c.lnU, c.r) / c.P, 1.0, 1e-9);
  }
  // u = 2^−126 itself is a float: no value here.
  EXPECT_TRUE(std::isnan(gammaCdfBelowSingle(std::log(static_cast<double>(FLT_MIN)), 1.0f)));
  EXPECT_TRUE(std::isnan(gammaCdfBelowSingle(-100.0, 0.0f)));
  EXPECT_TRUE(std::isnan(gammaCdfBelowSingle(NAN, 1.0f)));
}

}  // namespace
}  // namespace numlib
