// Lower tails of the noncentral chi-square and Snedecor distribution functions. Their sums
// run from the Poisson mode outwards; in a lower tail the term at the mode is already below
// 1E−12 while the terms at small indices, whose central values are far larger, make up the
// value. Summing from the mode alone gave 1.5E−15 for 2.05E−6 and 4.4E−14 for 1.4E−4.

#include <gtest/gtest.h>

#include <cmath>

#include "numlib/gamma_cdf.h"
#include "numlib/noncentral_chi_square_cdf.h"
#include "numlib/noncentral_quantiles.h"
#include "numlib/noncentral_snedecor_cdf.h"
#include "numlib/snedecor_cdf.h"
#include "quantile_check.h"
#include "stated_digits.h"

namespace {

using numlib_test::lowerEndBelow;
using numlib_test::within;

// Reference: mpmath 1.2.1 at 40 digits, Σ_j e^(−λ)·λ^j/j!·gammainc(NU/2 + j, 0, y/2,
// regularized=True) (chi-square) and Σ_j e^(−λ)·λ^j/j!·betainc(N1/2 + j, N2/2, 0, X,
// regularized=True) with X = N1·y/(N1·y + N2) (Snedecor), λ = Θ/2, at the single-precision
// arguments, summed over every index whose term is not below 1E−25 of the sum.
TEST(NoncentralLowerTails, CasesOfTheReport) {
  EXPECT_TRUE(within(numlib::noncentralChiSquareCdf(5, 5, 40), 2.0542341657793513e-6, 1e-12 * 2.05e-6));
  EXPECT_TRUE(within(numlib::noncentralChiSquareCdf(20, 10, 100), 3.0605600820519815e-10, 1e-9 * 3.06e-10));
  // The Snedecor argument X is rounded to single precision: about 1E−7 relative.
  EXPECT_TRUE(within(numlib::noncentralSnedecorCdf(0.02f, 2, 25, 10), 0.0001406197290930391, 1e-7 * 1.41e-4));
  // The fractile of the calculator's first table row from A = .001 (codes 20 and 22); it
  // gave 0.05074. Reference: bisection on the mpmath sum above.
  EXPECT_TRUE(lowerEndBelow(numlib::noncentralChiSquareQuantile(1, 10, 0.001f), 0.03152385913, 10.0 * 0x1p-17, 1e-9));
}

// Relative error at the levels 1E−3, 1E−6, 1E−10 and 1E−15 (the positions were taken from
// scipy.stats.ncx2.ppf and ncf.ppf 1.10.1 and rounded to five digits; the values are the
// mpmath sums above at those positions) for Θ from 2 to 1000.
TEST(NoncentralLowerTails, ChiSquareKeepsItsRelativePrecision) {
  struct Case {
    float y, NU, Theta;
    double value;
  };
  const Case cases[] = {
      {1.1607e-5f, 1, 2, 0.0010000147459865842},    {1.1607e-11f, 1, 2, 1.0000128332207719e-6},
      {1.1607e-19f, 1, 2, 1.0000128144593347e-10},  {1.1607e-29f, 1, 2, 1.0000128183826904e-15},
      {0.31263f, 5, 2, 0.00099998208965278801},     {0.019235f, 5, 2, 9.9998744603315028e-7},
      {0.00048239f, 5, 2, 1.0000118717279765e-10},  {4.8237e-6f, 5, 2, 1.000010471137529e-15},
      {6.5347f, 20, 2, 0.0010000220366159575},      {2.8205f, 20, 2, 1.0000556596033174e-6},
      {1.0446f, 20, 2, 9.9964480289655132e-11},     {0.32072f, 20, 2, 9.9988234352014748e-16},
      {0.031524f, 1, 10, 0.0010000024765683859},    {3.4599e-8f, 1, 10, 9.9999874311760215e-7},
      {3.4599e-16f, 1, 10, 9.9999869075509933e-11}, {3.4599e-26f, 1, 10, 9.99998657297176e-16},
      {1.3025f, 5, 10, 0.00099995119345182771},     {0.093872f, 5, 10, 9.9999968468164661e-7},
      {0.0023884f, 5, 10, 1.0000330001911194e-10},  {2.3892e-5f, 5, 10, 1.0000261845895063e-15},
      {9.4006f, 20, 10, 0.00099999509463669778},    {4.1339f, 20, 10, 1.000033950923139e-6},
      {1.5475f, 20, 10, 9.997678097971982e-11},     {0.4774f, 20, 10, 9.9990360229664135e-16},
      {10.461f, 1, 40, 0.0010000807269754455},      {2.4685f, 1, 40, 1.0000743985067951e-6},
      {0.0035323f, 1, 40, 9.9999577029654521e-11},  {3.6974e-13f, 1, 40, 9.9999686150427847e-16},
      {13.316f, 5, 40, 0.00099986234297022715},     {4.4205f, 5, 40, 1.0000241657751386e-6},
      {0.58994f, 5, 40, 9.9998530537861603e-11},    {0.0095474f, 5, 40, 9.9999757627348379e-16},
      {24.381f, 20, 40, 0.00099982246764490359},    {12.705f, 20, 40, 9.9961550453756176e-7},
      {5.6098f, 20, 40, 9.9991500222688303e-11},    {1.9595f, 20, 40, 1.0001070894426843e-15},
      {47.745f, 1, 100, 0.0010000266429184835},     {27.527f, 1, 100, 1.000209374149662e-6},
      {13.24f, 1, 100, 1.0001429437960991e-10},     {4.2381f, 1, 100, 1.0000802717704138e-15},
      {51.064f, 5, 100, 0.0010000684677708618},     {30.393f, 5, 100, 9.9980477276840826e-7},
      {15.584f, 5, 100, 1.0001294879523096e-10},    {5.9346f, 5, 100, 9.9996067808406395e-16},
      {63.587f, 20, 100, 0.0010000055747919333},    {41.308f, 20, 100, 9.9990136851035015e-7},
      {24.691f, 20, 100, 1.0002794489643785e-10},   {12.926f, 20, 100, 1.0004700571396973e-15},
      {202.5f, 1, 300, 0.00099991145329333663},     {157.93f, 1, 300, 9.9968470405753967e-7},
      {120.1f, 1, 300, 9.9900623703183543e-11},     {87.969f, 1, 300, 1.0001323590118162e-15},
      {206.12f, 5, 300, 0.000999555382595023},      {161.33f, 5, 300, 1.0003580131761601e-6},
      {123.26f, 5, 300, 9.9928563696539266e-11},    {90.873f, 5, 300, 1.000112042982119e-15},
      {219.72f, 20, 300, 0.00099963660746952163},   {174.09f, 20, 300, 1.0002022905051355e-6},
      {135.15f, 20, 300, 1.0010418685816514e-10},   {101.82f, 20, 300, 1.0004029589153132e-15},
      {814.11f, 1, 1000, 0.0010002302223071324},    {721.96f, 1, 1000, 9.9980934766590139e-7},
      {638.14f, 1, 1000, 9.9998467060276815e-11},   {560.81f, 1, 1000, 9.9996770425699302e-16},
      {817.9f, 5, 1000, 0.00099972120556390434},    {725.65f, 5, 1000, 1.0003648924181371e-6},
      {641.71f, 5, 1000, 1.0001639426882106e-10},   {564.26f, 5, 1000, 9.9986885505210397e-16},
      {832.15f, 20, 1000, 0.00099990006871318664},  {739.46f, 20, 1000, 9.9961884187940445e-7},
      {655.1f, 20, 1000, 1.0005359089151305e-10},   {577.21f, 20, 1000, 1.0005217422549382e-15},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(within(numlib::noncentralChiSquareCdf(c.y, c.NU, c.Theta), c.value, 4e-8 * c.value))
        << c.y << " " << c.NU << " " << c.Theta;
  }
}

// The Snedecor values carry the rounding of X to single precision, about (N1/2 + j)·6E−8
// relative at the indices j that make up the value. For Θ of 300 and more the central
// value at the mode, a lower tail above X = 0.5, comes from the complementary series as
// 1 − (a value near 1) with an absolute error of about 1E−12 (the rounding of log-beta
// constants in the thousands), which every term below the mode inherits: values near
// 1E−10 keep only about two digits there.
TEST(NoncentralLowerTails, SnedecorKeepsItsRelativePrecision) {
  struct Case {
    float y, N1, N2, Theta;
    double value;
  };
  const Case cases[] = {
      {0.0027183f, 2, 25, 2, 0.0010000059485695429},   {2.7183e-6f, 2, 25, 2, 1.0000066990605424e-6},
      {2.7183e-10f, 2, 25, 2, 1.000006695793888e-10},  {0.055203f, 5, 10, 2, 0.00099999280973580187},
      {0.0033694f, 5, 10, 2, 1.0000139979314434e-6},   {8.4457e-5f, 5, 10, 2, 1.0000140428300057e-10},
      {0.11746f, 2, 25, 10, 0.00099999351634157474},   {0.00014837f, 2, 25, 10, 1.0000296215614236e-6},
      {1.4841e-8f, 2, 25, 10, 9.9997877506827157e-11}, {0.22188f, 5, 10, 10, 0.0010000393448867791},
      {0.01637f, 5, 10, 10, 9.9995953739682756e-7},    {0.00041811f, 5, 10, 10, 1.0000239413195181e-10},
      {4.737f, 2, 25, 40, 0.00099998469001897743},     {1.284f, 2, 25, 40, 9.9985122627478447e-7},
      {0.03469f, 2, 25, 40, 1.0000019829403752e-10},   {1.8129f, 5, 10, 40, 0.00099992350655876289},
      {0.60168f, 5, 10, 40, 1.0000396304890572e-6},    {0.093084f, 5, 10, 40, 9.9999189811253616e-11},
      {18.01f, 2, 25, 100, 0.0009998498503795978},     {9.7772f, 2, 25, 100, 1.0000467726390352e-6},
      {4.8059f, 2, 25, 100, 1.0001280922797033e-10},   {5.733f, 5, 10, 100, 0.0010000047623773001},
      {2.9437f, 5, 10, 100, 1.0000927147037749e-6},    {1.4675f, 5, 10, 100, 9.9978039270952453e-11},
      {64.992f, 2, 25, 300, 0.0010000795893194744},    {42.844f, 2, 25, 300, 9.9978933411876042e-7},
      {29.053f, 2, 25, 300, 9.9961774761725127e-11},   {19.189f, 5, 10, 300, 0.0010001616112300675},
      {11.396f, 5, 10, 300, 1.0007039270233209e-6},    {7.2252f, 5, 10, 300, 1.0001039826238779e-10},
      {231.08f, 2, 25, 1000, 0.00099999704720975617},  {161.0f, 2, 25, 1000, 1.000376263499178e-6},
      {117.31f, 2, 25, 1000, 1.0001932345012476e-10},  {66.483f, 5, 10, 1000, 0.001000080084902644},
      {41.243f, 5, 10, 1000, 9.9987539809132918e-7},   {27.733f, 5, 10, 1000, 1.0003593254128794e-10},
  };
  for (const Case& c : cases) {
    const double relative = c.value > 1e-7 ? 2e-5 : 2e-2;
    EXPECT_TRUE(within(numlib::noncentralSnedecorCdf(c.y, c.N1, c.N2, c.Theta), c.value, relative * c.value))
        << c.y << " " << c.N1 << " " << c.N2 << " " << c.Theta;
  }
}

// Every term of the mixture is part of the value: the function is at least the term of
// index 0, e^(−λ) times the central function, which the sums from the mode had dropped.
// Far below 1E−30 the central value at the mode can fall below the double range, and the
// sums, which start from it, give 0 there.
TEST(NoncentralLowerTails, NeverBelowTheTermOfIndexZero) {
  for (float Theta : {2.0f, 10.0f, 40.0f, 100.0f, 300.0f, 1000.0f}) {
    for (float NU : {1.0f, 5.0f, 20.0f}) {
      for (float scale : {0.001f, 0.01f, 0.05f, 0.1f, 0.2f, 0.4f}) {
        const float y = scale * (NU + Theta);
        const double first = std::exp(-Theta / 2.0) * numlib::gammaCdf(y, NU / 2.0f, 0.5f);
        if (first >= 1e-30) {
          EXPECT_GE(numlib::noncentralChiSquareCdf(y, NU, Theta), first * (1.0 - 1e-12))
              << y << " " << NU << " " << Theta;
        }
        const float yF = scale * (NU + Theta) / NU;
        const double firstF = std::exp(-Theta / 2.0) * numlib::snedecorCdf(yF, NU, 12.0f);
        if (firstF >= 1e-30) {
          EXPECT_GE(numlib::noncentralSnedecorCdf(yF, NU, 12.0f, Theta), firstF * (1.0 - 1e-6))
              << yF << " " << NU << " " << Theta;
        }
      }
    }
  }
}

}  // namespace
