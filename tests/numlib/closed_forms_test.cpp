// The distributions in closed form (Weibull, Pareto, both Gumbels, log-normal) and the
// densities and moments the programs print or draw, against scipy 1.10.1
// (/usr/bin/python3: scipy.stats weibull_min, pareto, gumbel_l, gumbel_r, lognorm, norm,
// gamma, chi2, invgamma, poisson, beta at the single-precision arguments), computed once.

#include <gtest/gtest.h>

#include <cmath>

#include "numlib/beta_density.h"
#include "numlib/beta_moments.h"
#include "numlib/chi_square_cdf.h"
#include "numlib/chi_square_density.h"
#include "numlib/gamma_density.h"
#include "numlib/gamma_moments.h"
#include "numlib/gumbel_deviation.h"
#include "numlib/gumbel_maximum.h"
#include "numlib/gumbel_minimum.h"
#include "numlib/inverted_beta_density.h"
#include "numlib/inverted_gamma_density.h"
#include "numlib/log_normal.h"
#include "numlib/normal_density.h"
#include "numlib/pareto.h"
#include "numlib/poisson_cdf.h"
#include "numlib/snedecor_density.h"
#include "numlib/weibull.h"

namespace numlib {
namespace {

// π as the plotter holds it, in single precision.
const float kPi = 4.0f * std::atan(1.0f);

void expectNear(double got, double want, double relative) {
  EXPECT_NEAR(got, want, std::fabs(want) * relative) << "want " << want;
}

TEST(ClosedForms, WeibullDistributionDensityAndInverses) {
  struct Case {
    float x, w, beta;
    double F, f;
  };
  const Case cases[] = {
      {1.5f, 2.0f, 1.0f, 0.89460077543813565, 0.31619767368559298},
      {0.3f, 0.5f, 2.0f, 0.32111147646386179, 0.43822064889113882},
      {10.0f, 3.0f, 7.0f, 0.94582045796635517, 0.047387354548377392},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    expectNear(weibullCdf(c.x, c.w, c.beta), c.F, 1e-13);
    expectNear(weibullDensity(c.x, c.w, c.beta), c.f, 1e-13);
    // The scale and the shape that give F back at x.
    const float A = static_cast<float>(c.F);
    expectNear(weibullCdf(c.x, c.w, weibullScale(A, c.x, c.w)), A, 1e-12);
    expectNear(weibullCdf(c.x, weibullShape(A, c.x, c.beta), c.beta), A, 1e-12);
  }
  expectNear(weibullFractile(0.5f, 2.0f, 1.0f), 0.83255461115769769, 1e-13);
  expectNear(weibullFractile(0.9f, 0.5f, 3.0f), 15.905691037561363, 1e-12);
  expectNear(std::exp(weibullLogFractile(0.9f, 0.5f, 3.0f)), 15.905691037561363, 1e-12);
  // At x = ß every shape gives 1 − 1/e: no shape is found.
  EXPECT_EQ(weibullShape(0.5f, 2.0, 2.0), 0.0);
}

TEST(ClosedForms, WeibullMomentsOnBothSidesOfTheSeriesShape) {
  struct Case {
    float w, beta;
    double mean, deviation;
  };
  const Case cases[] = {
      {2.0f, 1.0f, 0.88622692545275794, 0.46325137517610437},
      {0.5f, 3.0f, 6.0, 13.416407864998739},
      {20.0f, 1.0f, 0.97350426556277569, 0.060334192610443267},  // from the series
      {0.1f, 2.0f, 7257597.4566584313, 3119542690.8009419},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    const WeibullMoments m = weibullMoments(c.w, c.beta);
    // The arguments of Γ are rounded to single precision.
    expectNear(m.mean, c.mean, 2e-6);
    expectNear(std::exp(m.logMean), c.mean, 2e-6);
    ASSERT_FALSE(m.deviationByLog);
    expectNear(m.deviation, c.deviation, 2e-5);
  }
  // Γ(1 + 2/w) beyond the double range: the deviation is known by its logarithm only.
  EXPECT_TRUE(weibullMoments(0.001f, 1.0f).deviationByLog);
}

TEST(ClosedForms, ParetoDistributionDensityInversesAndMoments) {
  expectNear(paretoCdf(3.0, 1.0, 2.0), 0.88888888888888884, 1e-15);
  expectNear(paretoCdf(10.0, 2.0, 0.5), 0.55278640450004213, 1e-15);
  expectNear(paretoDensity(3.0f, 1.0f, 2.0f), 0.07407407407407407, 1e-15);
  expectNear(paretoDensity(10.0f, 2.0f, 0.5f), 0.022360679774997897, 1e-15);
  expectNear(paretoFractile(0.5f, 1.0f, 2.0f), 1.4142135623730951, 1e-15);
  expectNear(paretoFractile(0.99f, 2.0f, 3.0f), 9.2831806182701371, 1e-14);
  expectNear(std::exp(paretoLogFractile(0.99f, 2.0f, 3.0f)), 9.2831806182701371, 1e-14);
  expectNear(paretoMean(2.0f, 3.0f), 3.0, 1e-15);
  expectNear(paretoDeviation(2.0f, 3.0f), 1.7320508075688772, 1e-15);
  // The minimum and the shape that give A back at x.
  const float A = 0.75f;
  const double e = paretoMinimumLogRatio(A, 2.0);
  const double theta = paretoMinimum(5.0, e);
  expectNear(paretoCdf(5.0, theta, 2.0), A, 1e-14);
  expectNear(paretoCdfAtLogRatio(e, 2.0), A, 1e-14);
  expectNear(paretoCdf(5.0, 2.0, paretoShape(A, 5.0, 2.0)), A, 1e-14);
}

TEST(ClosedForms, GumbelMinimumAndMaximum) {
  struct Case {
    float x, theta, beta;
    double minF, minf, maxF, maxf;
  };
  const Case cases[] = {
      {1.0f, 0.0f, 1.0f, 0.93401196415468746, 0.17937407873401723, 0.69220062755534628, 0.25464638004358248},
      {-2.0f, 1.0f, 2.0f, 0.19998928699564636, 0.089253259256560469, 0.011314286380459618, 0.025353556804990345},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    expectNear(gumbelMinimumCdf(c.x, c.theta, c.beta), c.minF, 1e-14);
    expectNear(gumbelMinimumDensity(c.x, c.theta, c.beta), c.minf, 1e-14);
    expectNear(gumbelMaximumCdf(c.x, c.theta, c.beta), c.maxF, 1e-13);
    expectNear(gumbelMaximumDensity(c.x, c.theta, c.beta), c.maxf, 1e-13);
  }
  const float A = 0.3f;
  expectNear(gumbelMinimumFractile(1.0, 2.0, gumbelMinimumLevelTerm(A)), -1.0618607708249055, 1e-14);
  expectNear(gumbelMaximumFractile(1.0, 2.0, gumbelMaximumLevelTerm(A)), 0.62874654828411813, 1e-14);
  // The mode and the scale that give A back at x.
  expectNear(gumbelMinimumCdf(0.5, gumbelMinimumMode(0.5, 2.0, gumbelMinimumLevelTerm(A)), 2.0), A, 1e-14);
  expectNear(gumbelMaximumCdf(0.5, gumbelMaximumMode(0.5, 2.0, gumbelMaximumLevelTerm(A)), 2.0), A, 1e-14);
  expectNear(gumbelMinimumCdf(0.5, 1.0, gumbelMinimumScale(0.5, 1.0, gumbelMinimumLevelTerm(A))), A, 1e-14);
  expectNear(gumbelMaximumCdf(0.5, 1.0, gumbelMaximumScale(0.5, 1.0, gumbelMaximumLevelTerm(A))), A, 1e-14);
  // The means with Euler's constant in single precision, the deviation π·ß/√6.
  expectNear(gumbelMinimumMean(1.0, 2.0), 1.0 - 0.57721566490153286 * 2.0, 1e-7);
  expectNear(gumbelMaximumMean(1.0, 2.0), 1.0 + 0.57721566490153286 * 2.0, 1e-7);
  expectNear(gumbelDeviation(2.0), 2.5650996603237282, 1e-15);
}

TEST(ClosedForms, LogNormalMomentsFractileAndDensity) {
  struct Case {
    float muStar, sigmaStar;
    double mean, deviation, densityAt2;
  };
  const Case cases[] = {
      {0.0f, 1.0f, 1.6487212707001282, 2.1611974158950877, 0.15687401927898112},
      {1.0f, 0.5f, 3.080216848918031, 1.6415718456238662, 0.330464565983484},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sigmaStar);
    const double logMean = logNormalLogMean(c.muStar, c.sigmaStar);
    expectNear(std::exp(logMean), c.mean, 1e-15);
    expectNear(logNormalDeviation(c.mean, c.sigmaStar), c.deviation, 1e-14);
    expectNear(std::exp(logNormalLogDeviation(logMean, c.sigmaStar)), c.deviation, 1e-14);
    // π in single precision.
    expectNear(logNormalDensity(2.0f, c.muStar, c.sigmaStar, kPi), c.densityAt2, 1e-7);
  }
  EXPECT_EQ(logNormalLogFractile(1.0f, 0.5f, 2.0f), 2.0);
  // ln(exp(σ*²) − 1) where exp(σ*²) has no double value: σ*² = 1E4.
  EXPECT_NEAR(logNormalLogDeviation(0.0, 100.0f), 5000.0, 1e-9);
}

TEST(ClosedForms, DensitiesOfThePlotter) {
  expectNear(normalDensity(1.5f, 1.0f, 2.0f, kPi), 0.19333405840142465, 1e-7);
  // Through the single-precision log-gamma.
  expectNear(gammaDensity(2.5f, 3.0f, 1.5f), 0.24803872582509606, 1e-6);
  expectNear(chiSquareDensity(2.5f, 3.0f), 0.1807223926681813, 1e-6);
  expectNear(invertedGammaDensity(0.7f, 2.5f, 1.5f), 0.84745722230135989, 1e-6);
}

// The densities with a normalising constant, also where the constant leaves the double range
// (a beta of shapes 2000 and an F of 1000 and 1000 degrees of freedom: mpmath at 30
// digits).
TEST(ClosedForms, DensitiesWithANormalisingConstant) {
  expectNear(betaDensity(0.3f, 2.0f, 3.0f, betaDensityConstant(2.0f, 3.0f)), 1.7640000100135784, 1e-6);
  expectNear(snedecorDensity(1.2f, 5.0f, 10.0f, snedecorDensityConstant(5.0f, 10.0f)), 0.40140461245439402, 1e-6);
  expectNear(invertedBetaDensity(0.7f, 2.5f, 3.0f, 1.5f, invertedBetaDensityConstant(2.5f, 3.0f, 1.5f)),
             0.5090807387339189, 1e-6);
  const DensityConstant wideBeta = betaDensityConstant(2000.0f, 2000.0f);
  EXPECT_FALSE(std::isfinite(wideBeta.value));
  expectNear(betaDensity(0.5f, 2000.0f, 2000.0f, wideBeta), 50.459496623341337, 1e-4);
  const DensityConstant wideF = snedecorDensityConstant(1000.0f, 1000.0f);
  expectNear(snedecorDensity(1.0f, 1000.0f, 1000.0f, wideF), 6.3062545445902005, 1e-4);
}

TEST(ClosedForms, ChiSquareAndPoissonDistributionFunctionsAndMoments) {
  // Through gammaCdf and its single-precision log-gamma.
  expectNear(chiSquareCdf(2.5f, 3.0f), 0.5247089166569795, 1e-7);
  expectNear(poissonCdf(3.0f, 2.5f), 0.75757613313306615, 1e-7);
  expectNear(poissonCdf(0.0f, 0.1f), 0.90483741668764683, 1e-7);
  EXPECT_EQ(poissonCdf(-1.0f, 2.5f), 0.0);
  // r + 1 is exact up to r = 2^24 − 1; from 2^24 on it would round to the shape of another
  // count (at m = 2^24, r = 2^24 gave the value of 2^24 − 1, 0.49996754, where the sum of
  // the Poisson terms is 0.50006492), so there is no value.
  EXPECT_FALSE(std::isnan(poissonCdf(16777215.0f, 16777216.0f)));
  EXPECT_TRUE(std::isnan(poissonCdf(16777216.0f, 16777216.0f)));
  EXPECT_TRUE(std::isnan(poissonCdf(16777218.0f, 16777216.0f)));
  expectNear(gammaMean(3.0f, 1.5f), 2.0, 1e-15);
  expectNear(gammaDeviation(3.0f, 1.5f), 1.1547005383792515, 1e-15);
  const BetaMoments beta = betaMoments(2.0f, 3.0f);
  EXPECT_EQ(beta.mean, 0.4f);
  EXPECT_EQ(beta.deviation, 0.2f);
}

}  // namespace
}  // namespace numlib
