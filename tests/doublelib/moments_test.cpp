// The limits E[X] and E[X²] under the H and J columns.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doublelib/table_entries.h"
#include "value_checks.h"

namespace doublelib {
namespace {

using doublelib_test::kNone;
using doublelib_test::matches;

struct MomentCase {
  const TableEntry& (*entry)();
  ParameterValues p;
  Value mean;
  Value meanSquare;
};

std::string describe(const TableEntry& entry, const ParameterValues& p) {
  return "code " + std::to_string(entry.code) + " (" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " +
         std::to_string(p[2]) + ")";
}

// scipy 1.10.1: m, v = scipy.stats.<distribution>.stats(moments='mv'), E[X²] = v + m²
// (binom(n, p), hypergeom(N, K, n), poisson(m), norm(µ, σ), lognorm(σ*, scale=exp(µ*)),
// gamma(r, scale=1/L), weibull_min(w, scale=ß), gumbel_l(Θ, ß), gumbel_r(Θ, ß),
// pareto(b, scale=Θ), beta(a, b), invgamma(r, scale=λ), betaprime(a, b, scale=τ), chi2(Nu),
// t(Nu), f(N1, N2), ncx2(NU, Θ), nct(NU, δ), ncf(N1, N2, Θ)); kNone where scipy reports an
// infinite or undefined moment. The hypergeometric with n = N = K = 1 is always 1, so both
// moments are 1 (scipy's variance formula divides 0 by 0 there).
// clang-format off
const MomentCase kMoments[] = {
    {tableEntryOf<model::Binomial>, {10.0, 0.3}, 3, 11.1},
    {tableEntryOf<model::Binomial>, {2000000.0, 0.4}, 800000, 640000480000},
    {tableEntryOf<model::Hypergeometric>, {10.0, 50.0, 20.0}, 4, 17.959183673469386},
    {tableEntryOf<model::Hypergeometric>, {1.0, 1.0, 1.0}, 1, 1},
    {tableEntryOf<model::Poisson>, {4.0}, 4, 20},
    {tableEntryOf<model::StandardNormal>, {}, 0, 1},
    {tableEntryOf<model::Normal>, {100.0, 15.0}, 100, 10225},
    {tableEntryOf<model::LogNormal>, {0.0, 1.0}, 1.6487212707001282, 7.3890560989306495},
    {tableEntryOf<model::LogNormal>, {2.0, 0.25}, 7.6236099177127352, 61.86780925036787},
    {tableEntryOf<model::Gamma>, {3.0, 2.0}, 1.5, 3},
    {tableEntryOf<model::Weibull>, {2.0, 3.0}, 2.658680776358274, 9},
    {tableEntryOf<model::Weibull>, {0.5, 1.0}, 2, 24},
    {tableEntryOf<model::GumbelMinimum>, {10.0, 2.0}, 8.8455686701969345, 84.82382136656247},
    {tableEntryOf<model::GumbelMaximum>, {10.0, 2.0}, 11.154431329803066, 131.0010745586851},
    {tableEntryOf<model::Pareto>, {2.0, 3.0}, 3, 12},
    {tableEntryOf<model::Pareto>, {1.0, 1.5}, 3, kNone},
    {tableEntryOf<model::Beta>, {2.0, 5.0}, 0.2857142857142857, 0.10714285714285714},
    {tableEntryOf<model::InvertedGamma>, {3.0, 2.0}, 1, 2},
    {tableEntryOf<model::InvertedGamma>, {1.5, 2.0}, 4, kNone},
    {tableEntryOf<model::InvertedBeta>, {2.0, 3.0, 1.5}, 1.5, 6.75},
    {tableEntryOf<model::InvertedBeta>, {1.5, 1.5, 2.0}, 6, kNone},
    {tableEntryOf<model::ChiSquare>, {4.0}, 4, 24},
    {tableEntryOf<model::Student>, {5.0}, 0, 1.6666666666666667},
    {tableEntryOf<model::Student>, {1.5}, 0, kNone},
    {tableEntryOf<model::FisherSnedecor>, {5.0, 10.0}, 1.25, 2.916666666666667},
    {tableEntryOf<model::FisherSnedecor>, {5.0, 4.0}, 2, kNone},
    {tableEntryOf<model::NoncentralChiSquare>, {5.0, 4.0}, 9, 107},
    {tableEntryOf<model::NoncentralStudent>, {10.0, 1.0}, 1.083722307939144, 2.5},
    {tableEntryOf<model::NoncentralStudent>, {10.0, -1.0}, -1.083722307939144, 2.5},
    {tableEntryOf<model::NoncentralSnedecor>, {5.0, 12.0, 4.0}, 2.1600000000000001, 7.7040000000000006},
};
// clang-format on

TEST(Moments, AgreeWithScipy) {
  for (const MomentCase& c : kMoments) {
    const Moments m = tableMoments(c.entry(), c.p);
    // A mean of exactly 0 must come out as 0.
    EXPECT_TRUE(matches(m.mean, c.mean, 1e-13)) << describe(c.entry(), c.p);
    EXPECT_TRUE(matches(m.meanSquare, c.meanSquare, 1e-13)) << describe(c.entry(), c.p);
  }
}

// Where a moment exists only above a limit of a shape, the limit itself has none.
TEST(Moments, NoneAtTheLimitsOfExistence) {
  const MomentCase cases[] = {
      {tableEntryOf<model::Pareto>, {2.0, 1.0}, kNone, kNone},
      {tableEntryOf<model::Pareto>, {2.0, 2.0}, 4.0, kNone},
      {tableEntryOf<model::InvertedGamma>, {1.0, 2.0}, kNone, kNone},
      {tableEntryOf<model::InvertedGamma>, {2.0, 2.0}, 2.0, kNone},
      {tableEntryOf<model::InvertedBeta>, {2.0, 1.0, 1.0}, kNone, kNone},
      {tableEntryOf<model::InvertedBeta>, {2.0, 2.0, 1.0}, 2.0, kNone},
      {tableEntryOf<model::Student>, {1.0}, kNone, kNone},
      {tableEntryOf<model::Student>, {2.0}, 0.0, kNone},
      {tableEntryOf<model::FisherSnedecor>, {3.0, 2.0}, kNone, kNone},
      {tableEntryOf<model::FisherSnedecor>, {3.0, 4.0}, 2.0, kNone},
      {tableEntryOf<model::NoncentralStudent>, {1.0, 1.0}, kNone, kNone},
      {tableEntryOf<model::NoncentralStudent>, {2.0, 0.0}, 0.0, kNone},
      {tableEntryOf<model::NoncentralSnedecor>, {3.0, 2.0, 1.0}, kNone, kNone},
      // N2(N1 + Θ)/(N1(N2 − 2)) = 4·4/(3·2)
      {tableEntryOf<model::NoncentralSnedecor>, {3.0, 4.0, 1.0}, 16.0 / 6.0, kNone},
  };
  for (const MomentCase& c : cases) {
    const Moments m = tableMoments(c.entry(), c.p);
    EXPECT_TRUE(matches(m.mean, c.mean, 1e-15)) << describe(c.entry(), c.p);
    EXPECT_TRUE(matches(m.meanSquare, c.meanSquare, 1e-15)) << describe(c.entry(), c.p);
  }
}

// Far out, where G is below 1e-30, H and J are E[X] and E[X²] to the digits of a double (H
// measured against the scale √E[X²] of the variable, for a mean of 0).
TEST(Moments, IncompleteMomentsReachTheirLimits) {
  struct FarRow {
    const TableEntry& (*entry)();
    ParameterValues p;
    double x;
  };
  const FarRow rows[] = {
      {tableEntryOf<model::Binomial>, {50.0, 0.2}, 48.0},
      {tableEntryOf<model::Hypergeometric>, {30.0, 100.0, 40.0}, 30.0},
      {tableEntryOf<model::Poisson>, {7.5}, 80.0},
      {tableEntryOf<model::StandardNormal>, {}, 12.0},
      {tableEntryOf<model::Normal>, {-3.0, 0.5}, 4.0},
      {tableEntryOf<model::LogNormal>, {1.0, 0.5}, 1e6},
      {tableEntryOf<model::Gamma>, {2.5, 0.5}, 200.0},
      {tableEntryOf<model::Weibull>, {1.5, 2.0}, 200.0},
      {tableEntryOf<model::GumbelMinimum>, {3.0, 2.0}, 12.0},
      {tableEntryOf<model::GumbelMaximum>, {3.0, 2.0}, 200.0},
      {tableEntryOf<model::Pareto>, {1.0, 4.5}, 1e15},
      {tableEntryOf<model::Beta>, {3.0, 0.5}, 1.0},
      {tableEntryOf<model::InvertedGamma>, {4.0, 1.0}, 1e12},
      {tableEntryOf<model::InvertedBeta>, {2.0, 5.0, 1.0}, 1e10},
      {tableEntryOf<model::ChiSquare>, {7.0}, 300.0},
  };
  for (const FarRow& r : rows) {
    const Row row = tableRow(r.entry(), r.p, r.x);
    const Moments m = tableMoments(r.entry(), r.p);
    ASSERT_TRUE(row.G && m.mean && m.meanSquare) << describe(r.entry(), r.p);
    EXPECT_LT(*row.G, 1e-30) << describe(r.entry(), r.p);
    ASSERT_TRUE(row.H) << describe(r.entry(), r.p);
    EXPECT_NEAR(*row.H, *m.mean, 1e-13 * std::sqrt(*m.meanSquare)) << describe(r.entry(), r.p);
    EXPECT_TRUE(matches(row.J, m.meanSquare, 1e-13)) << describe(r.entry(), r.p);
  }
}

// Without a limit, H and J grow on without bound: the Pareto with b = 1 has H = Θ·ln(x/Θ).
TEST(Moments, IncompleteMomentsWithoutLimitKeepGrowing) {
  const ParameterValues p = {2.0, 1.0};
  const Row at1e6 = tableRow(tableEntryOf<model::Pareto>(), p, 1e6);
  const Row at1e12 = tableRow(tableEntryOf<model::Pareto>(), p, 1e12);
  ASSERT_TRUE(at1e6.H && at1e12.H && at1e6.J && at1e12.J);
  EXPECT_NEAR(*at1e12.H - *at1e6.H, 2.0 * std::log(1e6), 1e-9);
  EXPECT_GT(*at1e12.J, 1e5 * *at1e6.J);
}

}  // namespace
}  // namespace doublelib
