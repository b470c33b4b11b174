// The densities at the modes, the fractiles given by their upper tails, the densities
// relative to a reference value and the Wilson–Hilferty ratios, against scipy 1.10.1 and
// mpmath 1.2.1 (/usr/bin/python3: scipy.stats norm, lognorm, weibull_min, pareto, gumbel_l,
// gumbel_r, gamma, chi2, invgamma, betaprime and t at the single-precision arguments; mpmath
// at 40 digits, 90 for the log-gamma ratio at 1E30 degrees of freedom; π in single
// precision where the function takes it), computed once.

#include <gtest/gtest.h>

#include <cmath>

#include "numlib/beta_density.h"
#include "numlib/chi_square_density.h"
#include "numlib/gamma_density.h"
#include "numlib/gumbel_maximum.h"
#include "numlib/gumbel_minimum.h"
#include "numlib/gumbel_mode_density.h"
#include "numlib/inverted_beta_density.h"
#include "numlib/inverted_beta_fractile.h"
#include "numlib/inverted_gamma_density.h"
#include "numlib/inverted_gamma_fractile.h"
#include "numlib/log_normal.h"
#include "numlib/normal_density.h"
#include "numlib/normal_fractile.h"
#include "numlib/pareto.h"
#include "numlib/snedecor_density.h"
#include "numlib/student_density.h"
#include "numlib/weibull.h"
#include "numlib/wilson_hilferty.h"

namespace numlib {
namespace {

const float kPi = 4.0f * std::atan(1.0f);

void expectNear(double got, double want, double relative) {
  EXPECT_NEAR(got, want, std::fabs(want) * relative) << "want " << want;
}

struct Value {
  const char* what;
  double got;
  double want;
  double relative;
};

void expectValues(std::initializer_list<Value> values) {
  for (const Value& v : values) {
    SCOPED_TRACE(v.what);
    expectNear(v.got, v.want, v.relative);
  }
}

TEST(ModeDensities, ClosedForms) {
  expectValues({
      {"normal σ = 2", normalModeDensity(2.0f, kPi), 0.19947113742532131, 1e-15},
      {"normal σ = 0.25", normalModeDensity(0.25f, kPi), 1.5957690994025705, 1e-15},
      {"standard normal", normalModeDensity(1.0f, kPi), 0.39894227485064263, 1e-15},
      {"log-normal 1, 0.5", logNormalModeDensity(1.0f, 0.5f, kPi), 0.33260776485875499, 1e-14},
      {"log-normal 0, 1", logNormalModeDensity(0.0f, 1.0f, kPi), 0.65774461432775129, 1e-14},
      {"log-normal -2, 3", logNormalModeDensity(-2.0f, 3.0f, kPi), 88.451038728196361, 1e-14},
      {"Weibull 1.5, 2", weibullModeDensity(2.0, 1.5), 0.57184258997380451, 1e-14},
      // q = 1 − 1/w in single precision: q^q·e^−q moves by ln q times its rounding.
      {"Weibull 3, 5", weibullModeDensity(5.0, 3.0), 0.62644818267444245, 3e-8},
      {"Weibull 0.2, 1.25", weibullModeDensity(1.25, 0.2f), 3.7087461938506632, 3e-8},
      {"Pareto 2, 3", paretoModeDensity(2.0, 3.0), 1.5, 1e-15},
      {"Gumbel ß = 2", gumbelModeDensity(2.0), 0.1839397205857212, 1e-15},
  });
}

// Through the single-precision log-gamma.
TEST(ModeDensities, ThroughLogGamma) {
  expectValues({
      {"gamma 3, 1.5", gammaModeDensity(3.0f, 1.5f), 0.40600584970983808, 1e-6},
      {"gamma 1.5, 0.5", gammaModeDensity(1.5f, 0.5f), 0.24197072451914335, 1e-6},
      {"gamma 50, 2", gammaModeDensity(50.0f, 2.0f), 0.11378982661250387, 1e-5},
      {"chi-square 3", chiSquareModeDensity(3.0f), 0.2419707245191434, 1e-6},
      {"chi-square 10", chiSquareModeDensity(10.0f), 0.09768340740658221, 1e-6},
      {"chi-square 2.5", chiSquareModeDensity(2.5f), 0.3037807865950249, 1e-6},
      {"chi-square 200", chiSquareModeDensity(200.0f), 0.020030735965664116, 1e-5},
      {"inverted gamma 2.5, 1.5", invertedGammaModeDensity(2.5f, 1.5f), 1.2147307060953405, 1e-6},
      {"inverted gamma 0.5, 2", invertedGammaModeDensity(0.5f, 2.0f), 0.11563524735282699, 1e-6},
      {"inverted gamma 10, 0.1", invertedGammaModeDensity(10.0f, 0.1f), 131.3158642940692, 1e-6},
      {"Student 1", studentModeDensity(1.0f, kPi), 0.31830988175490099, 1e-6},
      {"Student 5", studentModeDensity(5.0f, kPi), 0.37960668454073529, 1e-6},
      {"Student 30", studentModeDensity(30.0f, kPi), 0.39563217938936361, 1e-6},
      {"Student 1E6", studentModeDensity(1e6f, kPi), 0.39894217511508638, 1e-6},
      // From 2^24 degrees of freedom on, the series of the log-gamma ratio, to double
      // precision.
      {"Student 2^25", studentModeDensity(33554432.0f, kPi), 0.39894227187829107, 1e-14},
      {"Student 1E30", studentModeDensity(1e30f, kPi), 0.39894227485064263, 1e-14},
  });
}

// The inverted beta at its mode (a − 1)/(b + 1)·τ, in single precision; where the constant
// leaves the double range (shapes 500 and 600), from the logarithms.
TEST(ModeDensities, InvertedBetaWithItsConstant) {
  struct Case {
    float a, b, tau;
    double want;
  };
  const Case cases[] = {
      {2.5f, 3.0f, 1.5f, 0.52297553605755222},
      {1.0f, 2.0f, 1.0f, 2.0},  // the mode 0, where x^(a−1) = 1
      {500.0f, 600.0f, 1.0f, 7.9186672183826025},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    const DensityConstant C = invertedBetaDensityConstant(c.a, c.b, c.tau);
    expectNear(invertedBetaModeDensity(c.a, c.b, c.tau, C), c.want, 1e-4);
  }
  EXPECT_FALSE(std::isfinite(invertedBetaDensityConstant(500.0f, 600.0f, 1.0f).value));
}

TEST(Modes, BetaAndFisherSnedecor) {
  EXPECT_FLOAT_EQ(betaMode(2.0f, 3.0f), 1.0f / 3.0f);
  // Both shapes below 1: the lowest point of the U.
  EXPECT_FLOAT_EQ(betaMode(0.5f, 0.25f), 0.4f);
  EXPECT_FLOAT_EQ(betaMode(10.0f, 1.5f), 0.9473684210526315f);
  EXPECT_FLOAT_EQ(snedecorMode(5.0f, 10.0f), 0.5f);
  EXPECT_EQ(snedecorMode(2.0f, 7.0f), 0.0f);
  EXPECT_FLOAT_EQ(snedecorMode(30.0f, 4.0f), 0.6222222222222222f);
}

// The fractiles whose upper tail q is given as such, and the fractiles at a standard
// normal fractile z: both ends of a range from the same function.
TEST(Fractiles, ByUpperTailAndByStandardFractile) {
  expectValues({
      {"Weibull q = .9", weibullUpperTailFractile(0.9f, 2.0, 1.5f), 0.48688933017140019, 1e-14},
      {"Weibull q = .01", weibullUpperTailFractile(0.01f, 2.0, 1.5f), 3.2189490472457971, 1e-14},
      {"Weibull w = .5", weibullUpperTailFractile(0.01f, 0.5, 3.0), 63.622777943342234, 1e-14},
      {"Weibull w = 7", weibullUpperTailFractile(0.9f, 7.0, 0.2f), 0.14501488185096601, 1e-14},
      {"Pareto 2, 3", paretoUpperTailFractile(0.01f, 2.0, 3.0), 9.2831777363906222, 1e-14},
      {"Pareto 1, .5", paretoUpperTailFractile(0.01f, 1.0, 0.5), 10000.000447034851, 1e-14},
      {"Pareto q = .5", paretoUpperTailFractile(0.5f, 1.5, 2.0), 2.1213203435596426, 1e-14},
      {"Gumbel min q = .99", gumbelMinimumFractile(1.0, 2.0, gumbelMinimumLevelTermOfUpperTail(0.99f)),
       -8.2003003705196403, 1e-14},
      {"Gumbel min q = .01", gumbelMinimumFractile(1.0, 2.0, gumbelMinimumLevelTermOfUpperTail(0.01f)),
       4.0543592613230404, 1e-14},
      {"Gumbel min q = .5", gumbelMinimumFractile(-3.0, 0.5, gumbelMinimumLevelTermOfUpperTail(0.5f)),
       -3.1832564602908322, 1e-14},
      // By the chi-square search, to its tolerance.
      {"inverted gamma q = .99", invertedGammaUpperTailFractile(2.5f, 1.5f, 0.99f), 0.19885624806632982, 1e-5},
      {"inverted gamma q = .01", invertedGammaUpperTailFractile(2.5f, 1.5f, 0.01f), 5.412250475035175, 1e-5},
      {"inverted gamma q = .2", invertedGammaUpperTailFractile(1.0f, 2.0f, 0.2f), 8.962840085818153, 1e-5},
      {"log-normal z = 1.28", logNormalFractile(1.0f, 0.5f, 1.28f), 5.1551694384893902, 1e-15},
      {"log-normal z = -2.58", logNormalFractile(1.0f, 0.5f, -2.58f), 0.74826359612255561, 1e-15},
      {"log-normal median", logNormalMedian(1.0f), 2.7182818284590452, 1e-15},
  });
  // τ·a/b times the Fisher-Snedecor fractile, found to within 1E-4.
  struct InvertedBeta {
    float a, b, tau, p;
    double want;
  };
  const InvertedBeta invertedBeta[] = {
      {2.5f, 3.0f, 1.5f, 0.01f, 0.11712613798263927},
      {2.5f, 3.0f, 1.5f, 0.99f, 10.932373228278824},
      {0.5f, 0.8f, 2.0f, 0.2f, 0.11080022818183305},
      {4.0f, 2.0f, 1.0f, 0.8f, 4.930887036229454},
  };
  for (const InvertedBeta& c : invertedBeta) {
    SCOPED_TRACE(c.p);
    EXPECT_NEAR(invertedBetaFractile(c.a, c.b, c.tau, c.p), c.want, c.tau * c.a / c.b * 1e-4);
  }
  // µ ± σ·z: the two ends lie the same distance from µ, to the last bit.
  EXPECT_EQ(normalFractile(1.0f, 2.0f, 2.58f), 1.0 + 2.0 * static_cast<double>(2.58f));
  EXPECT_EQ(normalFractile(1.0f, 2.0f, -2.58f), 1.0 - 2.0 * static_cast<double>(2.58f));
  // The Gumbel of the maximum at A is the mirror of the minimum whose upper tail is A.
  expectNear(gumbelMaximumFractile(1.0, 2.0, gumbelMaximumLevelTerm(0.01f)),
             2.0 - gumbelMinimumFractile(1.0, 2.0, gumbelMinimumLevelTermOfUpperTail(0.01f)), 1e-15);
}

// factor·f(x)/reference; for the Student t and the standard normal the reference is f(0).
TEST(RelativeDensities, AgainstTheDensity) {
  expectValues({
      {"standard normal 1.5", standardNormalRelativeDensity(1.5f, 120.0), 38.958296083001968, 1e-15},
      {"standard normal 3", standardNormalRelativeDensity(3.0f, 1.0), 0.011108996538242306, 1e-15},
      {"Weibull w = 2", weibullRelativeDensity(0.7f, 2.0, 1.5f, 0.5f, 120.0), 120.10941948458184, 1e-14},
      {"Weibull w = .5", weibullRelativeDensity(2.0f, 0.5, 3.0, 0.25f, 120.0), 43.304762083729685, 1e-14},
      {"Student 3", studentRelativeDensity(2.0f, 3.0f, 120.0), 22.040816326530612, 1e-15},
      {"Student 1", studentRelativeDensity(0.5f, 1.0f, 120.0), 96.0, 1e-15},
      {"Student 100", studentRelativeDensity(1.5f, 100.0f, 120.0), 39.010700940126036, 1e-13},
      // From 2^24 degrees of freedom on, through ln(1 + x²/ν).
      {"Student 2^25, 3", studentRelativeDensity(3.0f, 33554432.0f, 120.0), 1.3330802103187676, 1e-13},
      {"Student 2^25, 30", studentRelativeDensity(30.0f, 33554432.0f, 120.0), 4.4594312484611196e-194, 1e-12},
  });
  // The inverted beta directly, and from the logarithms where its constant is beyond the
  // double range.
  const DensityConstant small = invertedBetaDensityConstant(2.5f, 3.0f, 1.5f);
  expectNear(invertedBetaRelativeDensity(0.7f, 2.5f, 3.0f, 1.5f, small, 0.5f, 120.0), 122.17937729614049, 1e-6);
  const DensityConstant wide = invertedBetaDensityConstant(500.0f, 600.0f, 1.0f);
  expectNear(invertedBetaRelativeDensity(0.83f, 500.0f, 600.0f, 1.0f, wide, 20.0f, 120.0), 47.511251265604779, 1e-4);
}

// c³ for the normal fractiles of the plot ranges, with z/3 and c in single precision; and
// the fractiles over their mean from the search, which it approximates to 0.2% for 10
// degrees of freedom (a shape of 5) and more; for half a degree of freedom it is 2% off, for
// a shape of 0.2, 4%.
TEST(WilsonHilferty, RatiosOfTheFractileToTheMean) {
  struct Case {
    double (*ratio)(float nuOrShape, float z);
    float nuOrShape, z;
    double formula, fractileOverMean, approximation;
  };
  const Case cases[] = {
      {chiSquareWilsonHilfertyOverMean, 10.0f, 1.28f, 1.5958249265873603, 1.5977699042448812, 0.002},
      {chiSquareWilsonHilfertyOverMean, 10.0f, -1.28f, 0.48738149624648114, 0.48694342278085667, 0.002},
      {chiSquareWilsonHilfertyOverMean, 100.0f, 2.58f, 1.4026718292885334, 1.4024318421124662, 0.001},
      {chiSquareWilsonHilfertyOverMean, 0.5f, 2.58f, 11.78317217558322, 12.047412864667077, 0.03},
      {gammaWilsonHilfertyOverMean, 5.0f, 1.28f, 1.5958249265873603, 1.5977699042448812, 0.002},
      {gammaWilsonHilfertyOverMean, 5.0f, -1.28f, 0.48738149624648114, 0.48694342278085667, 0.002},
      {gammaWilsonHilfertyOverMean, 50.0f, 2.58f, 1.4026718292885334, 1.4024318421124662, 0.001},
      {gammaWilsonHilfertyOverMean, 0.2f, 2.58f, 13.26934639261056, 13.822468389401326, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nuOrShape);
    const double got = c.ratio(c.nuOrShape, c.z);
    expectNear(got, c.formula, 1e-15);
    expectNear(got, c.fractileOverMean, c.approximation);
  }
}

}  // namespace
}  // namespace numlib
