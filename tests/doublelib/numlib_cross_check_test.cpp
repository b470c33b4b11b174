// Each library is the other's natural oracle: at a few points of every distribution the
// single-precision library (numlib, the calculator's and the plotter's algorithms) and the
// double-precision one (the function tables' values) give the same distribution function,
// within what numlib really achieves. The parameters and points are floats, so that both
// libraries see the same numbers. A fault on either side (a wrong branch, a lost tail, a
// swapped parameter) shows as a difference far beyond these tolerances.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "doublelib/table_entries.h"
#include "numlib/numlib.h"

namespace {

struct Point {
  doublelib::ParameterValues p;
  double x;
};

struct Family {
  const doublelib::TableEntry& (*entry)();
  // numlib's F at the point.
  std::function<double(const Point&)> F;
  // Absolute tolerance on F: what numlib's single-precision steps leave (see each family).
  double tolerance;
  std::vector<Point> points;
};

float f(double v) { return static_cast<float>(v); }

// The tolerances are about ten times the largest difference seen on these points (g++ 12,
// x86-64), which the comment of each group gives.
const std::vector<Family>& families() {
  static const std::vector<Family> kFamilies = {
      // Binomial: the single-precision shift products of numlib's log-gamma values (3E−8).
      {doublelib::tableEntryOf<model::Binomial>, [](const Point& q) { return numlib::binomialCdf(f(q.x), f(q.p[0]), f(q.p[1])); },
       3e-7, {{{10, 0.3}, 2}, {{10, 0.3}, 5}, {{1000, 0.125}, 110}}},
      // Hypergeometric and Poisson: log-gamma values in double (1E−11).
      {doublelib::tableEntryOf<model::Hypergeometric>,
       [](const Point& q) {
         float r = f(q.x), n = f(q.p[0]), K = f(q.p[2]);
         return numlib::hypergeometricCdf(r, n, f(q.p[1]), K);
       },
       1e-10, {{{10, 50, 20}, 3}, {{10, 50, 20}, 6}, {{200, 5000, 1000}, 45}}},
      {doublelib::tableEntryOf<model::Poisson>, [](const Point& q) { return numlib::poissonCdf(f(q.x), f(q.p[0])); }, 1e-10,
       {{{4}, 2}, {{4}, 7}, {{250}, 240}}},
      // Normal: the series of normalCdf at these z (1E−14; up to 2^−26 where z² rounds).
      {doublelib::tableEntryOf<model::StandardNormal>, [](const Point& q) { return numlib::normalCdf(f(q.x)); }, 1e-13,
       {{{}, -2.5}, {{}, 0.3125}, {{}, 1.75}}},
      {doublelib::tableEntryOf<model::Normal>, [](const Point& q) { return numlib::normalCdf(f((q.x - q.p[0]) / q.p[1])); }, 1e-13,
       {{{100, 16}, 84}, {{100, 16}, 100}, {{-3, 0.5}, -2}}},
      // Log-normal: normalCdf of z = (ln x − µ*)/σ* rounded to single, as the calculator holds
      // it (7E−9).
      {doublelib::tableEntryOf<model::LogNormal>,
       [](const Point& q) { return numlib::normalCdf(f((std::log(q.x) - q.p[0]) / q.p[1])); }, 1e-7,
       {{{0, 1}, 0.25}, {{0, 1}, 1.5}, {{2, 0.25}, 9}}},
      // Gamma and chi-square: series in double with numlib's log-gamma constants, rounded like
      // single precision for half-whole shapes (2E−8).
      {doublelib::tableEntryOf<model::Gamma>, [](const Point& q) { return numlib::gammaCdf(f(q.x), f(q.p[0]), f(q.p[1])); }, 2e-7,
       {{{3, 2}, 0.5}, {{3, 2}, 1.5}, {{0.5, 1}, 2}}},
      // Weibull, Gumbel and Pareto: closed forms in double (2E−16).
      {doublelib::tableEntryOf<model::Weibull>, [](const Point& q) { return numlib::weibullCdf(q.x, q.p[0], q.p[1]); }, 1e-14,
       {{{2, 3}, 1}, {{2, 3}, 4}, {{0.5, 1}, 10}}},
      {doublelib::tableEntryOf<model::GumbelMinimum>, [](const Point& q) { return numlib::gumbelMinimumCdf(q.x, q.p[0], q.p[1]); },
       1e-14, {{{0, 1}, -1}, {{0, 1}, 0.5}, {{10, 2}, 9}}},
      {doublelib::tableEntryOf<model::GumbelMaximum>, [](const Point& q) { return numlib::gumbelMaximumCdf(q.x, q.p[0], q.p[1]); },
       1e-14, {{{0, 1}, -1}, {{0, 1}, 0.5}, {{10, 2}, 14}}},
      {doublelib::tableEntryOf<model::Pareto>, [](const Point& q) { return numlib::paretoCdf(q.x, q.p[0], q.p[1]); }, 1e-14,
       {{{2, 3}, 2.5}, {{2, 3}, 5}, {{1, 1.5}, 4}}},
      // Beta, inverted gamma and inverted beta: the incomplete beta and gamma series with
      // numlib's log-gamma constants, the inverted ones at arguments λ/x and x/(x + τ) rounded
      // to single (3E−8).
      {doublelib::tableEntryOf<model::Beta>, [](const Point& q) { return numlib::incompleteBeta(f(q.x), f(q.p[0]), f(q.p[1])); },
       3e-7, {{{2, 5}, 0.125}, {{2, 5}, 0.5}, {{0.5, 0.5}, 0.75}}},
      // X ≤ x for the inverted gamma when the gamma variable of shape r is at least λ/x.
      {doublelib::tableEntryOf<model::InvertedGamma>,
       [](const Point& q) { return 1.0 - numlib::gammaCdf(f(q.p[1] / q.x), f(q.p[0]), 1.0f); }, 3e-7,
       {{{3, 2}, 0.5}, {{3, 2}, 2}, {{1.5, 2}, 4}}},
      // X = τ·V with V beta-prime: F(x) = I_w(a, b), w = x/(x + τ).
      {doublelib::tableEntryOf<model::InvertedBeta>,
       [](const Point& q) { return numlib::incompleteBeta(f(q.x / (q.x + q.p[2])), f(q.p[0]), f(q.p[1])); }, 3e-7,
       {{{2, 3, 1.5}, 0.75}, {{2, 3, 1.5}, 2}, {{1.5, 1.5, 2}, 1}}},
      {doublelib::tableEntryOf<model::ChiSquare>, [](const Point& q) { return numlib::chiSquareCdf(f(q.x), f(q.p[0])); }, 2e-7,
       {{{4}, 2}, {{4}, 6}, {{1}, 0.5}}},
      // Student and Snedecor: the incomplete beta at the single-precision argument (2E−8).
      {doublelib::tableEntryOf<model::Student>, [](const Point& q) { return numlib::studentCdf(f(q.x), f(q.p[0])); }, 2e-7,
       {{{5}, -3}, {{5}, 1.5}, {{0.5}, 2}}},
      {doublelib::tableEntryOf<model::FisherSnedecor>, [](const Point& q) { return numlib::snedecorCdf(f(q.x), f(q.p[0]), f(q.p[1])); },
       2e-7, {{{5, 10}, 0.5}, {{5, 10}, 2}, {{1, 3}, 0.25}}},
      // Noncentral chi-square and Student: mixtures and integrals in double (4E−12).
      {doublelib::tableEntryOf<model::NoncentralChiSquare>,
       [](const Point& q) { return numlib::noncentralChiSquareCdf(f(q.x), f(q.p[0]), f(q.p[1])); }, 1e-10,
       {{{5, 4}, 3}, {{5, 4}, 8}, {{10, 1000}, 1010}}},
      {doublelib::tableEntryOf<model::NoncentralStudent>,
       [](const Point& q) { return numlib::noncentralStudentCdf(f(q.x), f(q.p[0]), f(q.p[1])); }, 1e-10,
       {{{10, 1}, -2}, {{10, 1}, 1}, {{10, 1}, 3}}},
      // Noncentral Snedecor: the mixture of incomplete betas at the single-precision argument
      // and numlib's log-gamma constants (2E−7 at Θ = 100).
      {doublelib::tableEntryOf<model::NoncentralSnedecor>,
       [](const Point& q) { return numlib::noncentralSnedecorCdf(f(q.x), f(q.p[0]), f(q.p[1]), f(q.p[2])); }, 2e-6,
       {{{5, 12, 4}, 0.5}, {{5, 12, 4}, 1.75}, {{4, 20, 100}, 26}}},
  };
  return kFamilies;
}

TEST(NumlibCrossCheck, EveryFamilyAgreesWithinTheSinglePrecisionError) {
  EXPECT_EQ(families().size(), 20u);
  for (const Family& family : families()) {
    for (const Point& point : family.points) {
      const doublelib::Row row = doublelib::tableRow(family.entry(), point.p, point.x);
      SCOPED_TRACE(testing::Message() << "code " << family.entry().code << " (" << point.p[0] << ", " << point.p[1]
                                      << ", " << point.p[2] << ") at " << point.x);
      ASSERT_TRUE(row.F);
      const double single = family.F(point);
      EXPECT_NEAR(single, *row.F, family.tolerance);
    }
  }
}

}  // namespace
