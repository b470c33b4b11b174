#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numlib/gamma_cdf.h"
#include "numlib/incomplete_beta.h"
#include "numlib/noncentral_chi_square_cdf.h"
#include "numlib/noncentral_quantiles.h"
#include "numlib/noncentral_snedecor_cdf.h"
#include "numlib/noncentral_student_cdf.h"
#include "numlib/normal_cdf.h"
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

TEST(NoncentralChiSquareCdf, StatedValues) {
  EXPECT_TRUE(matchesDigits(numlib::noncentralChiSquareCdf(3, 2, 1), "0.6206437"));
  EXPECT_TRUE(matchesDigits(numlib::noncentralChiSquareCdf(10, 5, 4), "0.6407884"));
  EXPECT_TRUE(matchesDigits(numlib::noncentralChiSquareCdf(20, 10, 8.5f), "0.6247255"));
  EXPECT_TRUE(matchesDigits(numlib::noncentralChiSquareCdf(5, 4, 0), "0.7127025"));
  EXPECT_EQ(numlib::noncentralChiSquareCdf(5, 4, 0), numlib::gammaCdf(5, 2, 0.5f));
  EXPECT_EQ(numlib::noncentralChiSquareCdf(0, 4, 3), 0.0);
}

// Reference: scipy.stats.ncx2.cdf at the single-precision arguments. The sums stop at
// terms of 1E−12; a fractional NU/2 brings the log-gamma rounding (about 1E−7 relative).
TEST(NoncentralChiSquareCdf, AgreesWithScipy) {
  struct Case {
    float y, NU, Theta;
    double value, allowed;
  };
  const Case cases[] = {
      {3, 2, 1, 0.6206436532195437, 1e-11},       {10, 5, 4, 0.6407883656703954, 1e-7},
      {0.5f, 3, 2, 0.03283956190317825, 1e-8},    {40, 10, 20, 0.8433561681387521, 1e-10},
      {1, 1, 0.5f, 0.571297010386746, 1e-7},      {1100, 10, 1000, 0.9199167494857754, 1e-9},
      {900, 10, 1000, 0.03845633917751777, 1e-9}, {0.01f, 2, 3, 0.0011170412757605538, 1e-11},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(within(numlib::noncentralChiSquareCdf(c.y, c.NU, c.Theta), c.value, c.allowed))
        << c.y << " " << c.Theta;
  }
}

TEST(NoncentralChiSquareCdf, VanishingCentralValuesEndTheSums) {
  // Far below the bulk the central values underflow to 0; the sums end with 0.
  const numlib::Counted<double> r = numlib::noncentralChiSquareCdfCounted(1e-6f, 2, 1000);
  EXPECT_EQ(r.value, 0.0);
  EXPECT_LT(r.work, 100);
}

TEST(NoncentralSnedecorCdf, StatedValues) {
  EXPECT_TRUE(matchesDigits(numlib::noncentralSnedecorCdf(1, 2, 10, 1), "0.4502697"));
  EXPECT_TRUE(matchesDigits(numlib::noncentralSnedecorCdf(2, 5, 12, 4), "0.5851139"));
  EXPECT_TRUE(matchesDigits(numlib::noncentralSnedecorCdf(3, 4, 20, 8.5f), "0.5055379"));
  EXPECT_TRUE(matchesDigits(numlib::noncentralSnedecorCdf(2, 5, 12, 0), "0.8490739"));
  EXPECT_EQ(numlib::noncentralSnedecorCdf(0, 5, 12, 4), 0.0);
  EXPECT_EQ(numlib::noncentralSnedecorCdf(-1, 5, 12, 4), 0.0);
}

// Reference: scipy.stats.ncf.cdf; the library rounds the beta argument to single precision.
TEST(NoncentralSnedecorCdf, AgreesWithScipy) {
  struct Case {
    float y, N1, N2, Theta;
    double value;
  };
  const Case cases[] = {
      {1, 2, 10, 1, 0.4502696915707326},  {2, 5, 12, 4, 0.5851138333039985},     {0.3f, 3, 8, 2, 0.07965521010698276},
      {5, 4, 20, 10, 0.7512926126214897}, {0.05f, 1, 5, 3, 0.03862830031800822}, {3, 10, 30, 50, 0.029578728770243798},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(within(numlib::noncentralSnedecorCdf(c.y, c.N1, c.N2, c.Theta), c.value, 2e-7))
        << c.y << " " << c.Theta;
  }
}

TEST(NoncentralStudentCdf, CentralCasesAndTheOrigin) {
  EXPECT_TRUE(matchesDigits(numlib::noncentralStudentCdf(0, 10, 1), "0.1586553"));
  for (float delta : {-2.0f, 0.5f, 3.0f}) {
    EXPECT_EQ(numlib::noncentralStudentCdf(0, 7, delta), numlib::normalCdf(-delta)) << delta;
  }
  EXPECT_TRUE(matchesDigits(numlib::noncentralStudentCdf(1, 10, 0), "0.8295534"));
  for (float t : {-3.0f, -0.5f, 1.0f, 2.5f}) {
    EXPECT_EQ(numlib::noncentralStudentCdf(t, 10, 0), numlib::studentCdf(t, 10)) << t;
  }
}

// The noncentral t distribution function, P((Z + δ)/√(χ²_NU/NU) ≤ t). Reference: mpmath
// quad of Φ(t·√(u/NU) − δ) against the chi-square density of u (30 digits), agreeing with
// scipy.stats.nct.cdf. The library rounds t²/(t² + NU) to single precision, which limits
// the agreement to a few 1E−9 (absolute, also in the tails).
TEST(NoncentralStudentCdf, AgreesWithTheIntegral) {
  struct Case {
    float t, NU, delta;
    double value;
  };
  const Case cases[] = {
      {1, 10, 1, 0.490240051395},       {-1, 5, 2, 0.00231637565408},    {3, 4, -1, 0.997819914516},
      {2, 1.5f, 0.5f, 0.79598726313},   {0.5f, 0.7f, 1, 0.273257655306}, {-2, 20, 3, 9.5744197166e-7},
      {5, 3, 4, 0.586262542102},        {-0.5f, 2, -1, 0.706577463925},  {10, 1, 2, 0.841580188364},
      {1.5f, 30, 1.5f, 0.495065309378}, {-3, 8, -2, 0.233879251156},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(within(numlib::noncentralStudentCdf(c.t, c.NU, c.delta), c.value, 4e-8))
        << c.t << " " << c.NU << " " << c.delta;
  }
  EXPECT_TRUE(matchesDigits(numlib::noncentralStudentCdf(1, 10, 1), "0.4902401"));
}

TEST(NoncentralStudentCdf, RisesWithTAndFallsWithDelta) {
  double previous = 0.0;
  for (float t = -6.0f; t <= 12.0f; t += 0.25f) {
    const double v = numlib::noncentralStudentCdf(t, 6, 1.5f);
    EXPECT_GE(v, previous) << t;
    previous = v;
  }
  EXPECT_GT(numlib::noncentralStudentCdf(1, 6, 0.5f), numlib::noncentralStudentCdf(1, 6, 1.5f));
}

TEST(NoncentralQuantiles, StatedValues) {
  EXPECT_TRUE(matchesDigits(numlib::noncentralChiSquareQuantile(5, 4, 0.5f), "8.122108"));
  EXPECT_TRUE(matchesDigits(numlib::noncentralChiSquareQuantile(5, 4, 0.05f), "2.375954"));
  EXPECT_TRUE(matchesDigits(numlib::noncentralChiSquareQuantile(5, 0, 0.5f), "4.351433"));
  EXPECT_TRUE(matchesDigits(numlib::noncentralSnedecorQuantile(2, 10, 1, 0.95f), "5.992516"));
  EXPECT_TRUE(matchesDigits(numlib::noncentralSnedecorQuantile(5, 12, 4, 0.5f), "1.71235"));
  EXPECT_TRUE(matchesDigits(numlib::noncentralStudentQuantile(10, 0, 0.975f), "2.228101"));
}

// Reference: scipy.stats.nct.ppf (the median and 5 % fractile for (10, 1) agree with the
// integral above). The search ends below the fractile by less than its final step
// 10·√V·2^−k < 1E−4; the slack covers the error of the distribution function over the
// density in the tails. Starts that do not lie below the fractile (NU ≤ 2 with δ ≤ 0, and
// NU ≤ 1, which has no mean) move further down first.
TEST(NoncentralStudentQuantile, AgreesWithScipy) {
  struct Case {
    float NU, delta, A;
    double fractile;
    double slack = 1e-6;
  };
  const Case cases[] = {
      {10, 1, 0.5f, 1.0257209228280026},    {10, 1, 0.05f, -0.679790180267219},
      {10, -1, 0.5f, -1.0257209228280026},  {5, 2, 0.9f, 4.3012841931054995},
      {1.5f, -1, 0.3f, -2.160250614949836}, {0.5f, 1, 0.5f, 1.8138426226476194},
      {3, 0, 0.7f, 0.5843896872020425},     {2, -2, 0.05f, -9.77553394634064},
      {1, 1, 0.95f, 17.25076265250248},     {20, -3, 0.01f, -6.287972062404696},
      {0.8f, 0, 0.2f, -1.5841683695295181}, {4, 5, 0.999f, 34.99858196343169, 2e-4},
  };
  for (const Case& c : cases) {
    const numlib::Counted<float> t = numlib::noncentralStudentQuantileCounted(c.NU, c.delta, c.A);
    EXPECT_TRUE(lowerEndBelow(t.value, c.fractile, 1e-4, c.slack)) << c.NU << " " << c.delta << " " << c.A;
    EXPECT_LT(t.work, 400);
  }
}

TEST(NoncentralStudentQuantile, CentralCaseIsTheStudentFractile) {
  for (float A : {0.05f, 0.3f, 0.9f}) {
    EXPECT_TRUE(within(numlib::noncentralStudentQuantile(7, 0, A), numlib::studentQuantile(7, A), 1e-4)) << A;
  }
}

// Reference: scipy.stats.ncx2.ppf and ncf.ppf. Levels below the distribution function at
// the start 0.001 are searched from a start halved towards 0 (keeping the digits of the
// small fractile); Θ = 1000 walks about a hundred steps of 10. At A = 0.9999 the density is
// about 3E−5, so the few 1E−9 by which the distribution function of NU = 3 (half-integer
// shapes, log-gamma rounding) is off move the root by about 1E−4: that case has its slack.
TEST(NoncentralQuantiles, AgreesWithScipy) {
  struct Case {
    const char* name;
    float value;
    double fractile, step;
    double slack = 0.0;
  };
  const Case cases[] = {
      {"ncx2 1 1 0.0005", numlib::noncentralChiSquareQuantile(1, 1, 0.0005f), 1.0674668792381414e-06, 1e-12},
      {"ncx2 1 0.5 1e-6", numlib::noncentralChiSquareQuantile(1, 0.5f, 1e-6f), 2.5898053028482332e-12, 1e-18},
      {"ncx2 2 1000 0.5", numlib::noncentralChiSquareQuantile(2, 1000, 0.5f), 1001.0001666833682, 1.2e-4},
      {"ncx2 3 2 0.9999", numlib::noncentralChiSquareQuantile(3, 2, 0.9999f), 29.93560569265761, 1e-4, 2e-4},
      {"ncx2 5 4 0.05", numlib::noncentralChiSquareQuantile(5, 4, 0.05f), 2.3759960278213814, 1e-4},
      {"ncf 1 5 1 0.001", numlib::noncentralSnedecorQuantile(1, 5, 1, 0.001f), 4.7159242112385176e-06, 1e-11},
      {"ncf 4 20 100 0.5", numlib::noncentralSnedecorQuantile(4, 20, 100, 0.5f), 26.57240761274494, 1e-4},
      {"ncf 5 12 4 0.5", numlib::noncentralSnedecorQuantile(5, 12, 4, 0.5f), 1.7124228964577055, 1e-4},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(lowerEndBelow(c.value, c.fractile, c.step, 2e-7 * c.fractile + c.slack)) << c.name;
  }
}

TEST(NoncentralQuantiles, NoValueOutsideTheDomain) {
  for (float A : {0.0f, 1.0f, -0.5f, kNaN}) {
    EXPECT_TRUE(std::isnan(numlib::noncentralChiSquareQuantile(3, 2, A))) << A;
    EXPECT_TRUE(std::isnan(numlib::noncentralSnedecorQuantile(3, 4, 2, A))) << A;
    EXPECT_TRUE(std::isnan(numlib::noncentralStudentQuantile(3, 2, A))) << A;
  }
  EXPECT_TRUE(std::isnan(numlib::noncentralChiSquareQuantile(3, -1, 0.5f)));
  EXPECT_TRUE(std::isnan(numlib::noncentralChiSquareQuantile(0, 1, 0.5f)));
  EXPECT_TRUE(std::isnan(numlib::noncentralSnedecorQuantile(3, 0, 1, 0.5f)));
  EXPECT_TRUE(std::isnan(numlib::noncentralStudentQuantile(-1, 1, 0.5f)));
  EXPECT_TRUE(std::isnan(numlib::noncentralStudentQuantile(3, kInf, 0.5f)));
  // Poisson means of 2^23 and more: the single-precision index could no longer count.
  EXPECT_TRUE(std::isnan(numlib::noncentralChiSquareCdf(1e7f, 3, 2e7f)));
}

// From δ²/2 = 2^23 on (|δ| from about 4096) the Student's mixtures could not count their
// indices: the function comes from the integral instead, on both sides of the median. The
// median of NU = 10, δ = 5000 is 5173.1409 (mpmath 1.3, 50 digits: Φ(−δ) plus the integral
// over z of φ(z)·P(χ²_10 ≥ 10((z + δ)/t)²)).
TEST(NoncentralStudentCdf, FarNoncentralitiesFromTheIntegral) {
  EXPECT_NEAR(numlib::noncentralStudentCdf(5173.1409f, 10, 5000), 0.5, 2e-7);
  EXPECT_NEAR(numlib::noncentralStudentQuantile(10, 5000, 0.5f), 5173.1409, 0.01);
  EXPECT_EQ(numlib::noncentralStudentCdf(1, 3, 5000), 0.0);
  EXPECT_EQ(numlib::noncentralStudentCdf(-1, 3, -5000), 1.0);
}

}  // namespace
