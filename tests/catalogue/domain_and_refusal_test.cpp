// The one vocabulary of accepted values: intervals whose ends are constants or values typed
// before, tested exactly in either precision, and the Spanish line that names the rule a
// refused parameter breaks.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "catalogue/distributions.h"
#include "catalogue/domain.h"
#include "catalogue/models.h"
#include "catalogue/refusal.h"

namespace catalogue {
namespace {

TEST(Domain, EndsAreConstantsOrEarlierValuesCountedBack) {
  // The hypergeometric dialogue of the calculator asks A, N, n, r: r ≤ n (one back) and, in the
  // dialogue A, n, K, r, also r ≤ n (two back).
  const Domain upToBoth{.lower = from(0.0), .upper = upToEarlier(1), .alsoUpper = upToEarlier(2)};
  const std::array<float, 3> typed = {0.5f, 10.0f, 4.0f};  // A, n, K
  EXPECT_TRUE(accepts(upToBoth, 4.0f, std::span<const float>(typed)));
  EXPECT_TRUE(accepts(upToBoth, 0.0f, std::span<const float>(typed)));
  EXPECT_FALSE(accepts(upToBoth, 4.5f, std::span<const float>(typed)));
  EXPECT_FALSE(accepts(upToBoth, -1.0f, std::span<const float>(typed)));
  // An end that refers before the dialogue's first value accepts nothing.
  EXPECT_FALSE(accepts(Domain{.upper = upToEarlier(4)}, 1.0f, std::span<const float>(typed)));

  const std::array<float, 2> ax = {0.5f, 3.0f};  // A, x: Θ must lie in (0, x)
  const Domain belowX{.lower = above(0.0), .upper = belowEarlier(1)};
  EXPECT_TRUE(accepts(belowX, 2.9999998f, std::span<const float>(ax)));
  EXPECT_FALSE(accepts(belowX, 3.0f, std::span<const float>(ax)));
  EXPECT_FALSE(accepts(belowX, 0.0f, std::span<const float>(ax)));
}

TEST(Domain, TheSharedDomainsAndNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(accepts(kOpenUnit, 0.999));
  EXPECT_FALSE(accepts(kOpenUnit, 1.0));
  EXPECT_FALSE(accepts(kOpenUnit, 0.0));
  EXPECT_TRUE(accepts(kNotNegative, 0.0));
  EXPECT_FALSE(accepts(kPositive, 0.0));
  EXPECT_FALSE(accepts(kPositive, nan));
  EXPECT_TRUE(accepts(kAnyValue, -1e300));
  // A float just below 1 is compared as it is held.
  EXPECT_TRUE(accepts(kOpenUnit, std::nextafter(1.0f, 0.0f)));
}

struct RefusalCase {
  const Parameter& parameter;
  double value;
  std::vector<double> earlier;
  std::vector<Parameter> earlierParameters;
  std::string line;
};

TEST(Refusal, TheLineNamesTheRuleBroken) {
  const RefusalCase cases[] = {
      {kNormalDeviation, 0.0, {100.0}, {kNormalMean}, "σ debe ser mayor que 0."},
      {kBinomialProbability, 1.0, {10.0}, {kBinomialTrials}, "p debe estar entre 0 y 1, sin incluirlos."},
      {kBinomialTrials, 2.5, {}, {}, "n debe ser un número entero."},
      {kBinomialTrials, 2e10, {}, {}, "n debe ser a lo sumo 1E+09: más allá, los valores perderían cifras."},
      {kHypergeometricPopulation, 5.0, {10.0}, {kHypergeometricSample}, "N debe ser mayor o igual que n."},
      {kHypergeometricSuccesses,
       11.0,
       {5.0, 10.0},
       {kHypergeometricSample, kHypergeometricPopulation},
       "K debe ser mayor que 0 y menor o igual que N."},
      {kNoncentralChiSquareTheta, -1.0, {3.0}, {kNoncentralDegrees}, "Θ debe ser mayor o igual que 0."},
      {kGammaRate, std::numeric_limits<double>::infinity(), {2.0}, {kGammaShape}, "L debe ser un número."},
  };
  for (const RefusalCase& c : cases) {
    EXPECT_EQ(refusalLine(c.parameter, c.value, c.earlier, c.earlierParameters), c.line) << c.line;
    EXPECT_FALSE(parameterAccepts(c.parameter, c.value, c.earlier)) << c.line;
  }
  const std::array<double, 1> n = {10.0};
  EXPECT_EQ(refusalLine(kBinomialProbability, 0.3, n, std::span<const Parameter>(&kBinomialTrials, 1)), "");
  EXPECT_TRUE(parameterAccepts(kBinomialTrials, 1e9, {}));
  EXPECT_TRUE(parameterAccepts(kBinomialTrials, 16777217.0, {}));
}

// The typed structs: what a dialogue read, unpacked once in the catalogue's order; each struct
// is tied to its entry at compile time (see models.h), and here by its members' meaning.
TEST(Models, FromValuesFollowsTheCatalogueOrder) {
  const std::array<double, 3> typed = {4.0, 12.0, 1e6};
  const auto snedecor = model::fromValues<model::NoncentralSnedecor<double>>(std::span<const double>(typed));
  EXPECT_EQ(snedecor.n1, 4.0);
  EXPECT_EQ(snedecor.n2, 12.0);
  EXPECT_EQ(snedecor.theta, 1e6);
  const std::array<float, 2> wb = {1.5f, 2.0f};
  const auto weibull = model::fromValues<model::Weibull<float>>(std::span<const float>(wb));
  EXPECT_EQ(weibull.w, 1.5f);
  EXPECT_EQ(weibull.beta, 2.0f);
  EXPECT_EQ(byCode(model::Weibull<float>::kCode).parameters[0].symbol, "w");
  // A double typed value is rounded once, to the struct's single precision.
  const std::array<double, 2> gamma = {0.1, 16777217.0};
  const auto single = model::fromValues<model::Gamma<float>>(std::span<const double>(gamma));
  EXPECT_EQ(single.r, 0.1f);
  EXPECT_EQ(single.L, 16777216.0f);
}

}  // namespace
}  // namespace catalogue
