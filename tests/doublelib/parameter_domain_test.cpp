// Which parameters have a table, and rows without a value for the rest.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "doublelib/table_entries.h"

namespace doublelib {
namespace {

// Runs lists of distributions with parameters through parametersAccepted, tableRow and
// tableMoments and checks that the three agree: refused parameters give neither row nor moments,
// accepted ones give at least f, F and G. The first two lists stand on either side of the limits,
// so a moved limit can touch both. The other tests keep the parameters valid and vary the point,
// or check which columns a table has. The tests share only constants and helpers, so their order
// does not matter.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ParameterCase {
  // A function pointer lets different instances of tableEntryOf stand in one array; the entry
  // itself is fetched when the loop calls c.entry().
  const TableEntry& (*entry)();
  // Values go by position, in the distribution's own order: {11.0, 10.0, 5.0} for the
  // hypergeometric is n = 11, N = 10, K = 5.
  ParameterValues p;
  const char* why;
};

// One value is enough to make a row not empty, so a false result does not show that the row is
// complete. A stored 0 is a value too.
bool empty(const Row& row) { return !row.density && !row.F && !row.G && !row.H && !row.J; }

std::string describe(const ParameterCase& c) { return "code " + std::to_string(c.entry().code) + ": " + c.why; }

// Values the dialogues refuse, and values they take that make no distribution (or that Boost's
// counts cannot hold): no row and no moments.
TEST(ParameterDomain, RefusedParametersHaveNoValues) {
  // Each case breaks one rule and keeps its other parameters acceptable, so a failure points to
  // that rule. With n = 5 and K = 3, for example, only N = 10.5 can be the cause.
  const ParameterCase cases[] = {
      {tableEntryOf<model::Binomial>, {0.0, 0.5}, "n = 0"},
      {tableEntryOf<model::Binomial>, {10.5, 0.5}, "n not whole (a binomial counts trials)"},
      {tableEntryOf<model::Binomial>, {10.0, 0.0}, "p = 0"},
      {tableEntryOf<model::Binomial>, {10.0, 1.0}, "p = 1"},
      {tableEntryOf<model::Hypergeometric>, {0.0, 10.0, 5.0}, "n = 0"},
      {tableEntryOf<model::Hypergeometric>, {11.0, 10.0, 5.0}, "N below n"},
      {tableEntryOf<model::Hypergeometric>, {5.0, 10.0, 0.0}, "K = 0"},
      {tableEntryOf<model::Hypergeometric>, {5.0, 10.0, 11.0}, "K above N"},
      {tableEntryOf<model::Hypergeometric>, {5.0, 10.5, 3.0}, "N not whole"},
      {tableEntryOf<model::Hypergeometric>, {5.0, 10000001.0, 3.0}, "N above 10^7, where the tails take more than a millisecond"},
      {tableEntryOf<model::Binomial>, {2e9, 0.5}, "n above 1e9, where a row takes more than a millisecond"},
      {tableEntryOf<model::Beta>, {2e9, 1.0}, "a above 1e9"},
      {tableEntryOf<model::FisherSnedecor>, {1.0, 3e9}, "N2 above 2e9"},
      {tableEntryOf<model::InvertedBeta>, {1.0, 2e9, 1.0}, "b above 1e9"},
      {tableEntryOf<model::NoncentralSnedecor>, {3e9, 3.0, 1.0}, "N1 above 2e9"},
      {tableEntryOf<model::NoncentralSnedecor>, {3.0, 2e5, 1.0}, "N2 above 1e5"},
      {tableEntryOf<model::NoncentralSnedecor>, {3.0, 3.0, 2e15}, "Θ above 1e15"},
      {tableEntryOf<model::NoncentralChiSquare>, {3.0, 2e15}, "Θ above 1e15"},
      {tableEntryOf<model::NoncentralChiSquare>, {3e15, 1.0}, "NU above 2e15"},
      {tableEntryOf<model::Poisson>, {2e15}, "m above 1e15"},
      {tableEntryOf<model::Gamma>, {2e15, 1.0}, "r above 1e15"},
      {tableEntryOf<model::ChiSquare>, {3e15}, "Nu above 2e15"},
      {tableEntryOf<model::InvertedGamma>, {2e15, 1.0}, "r above 1e15"},
      {tableEntryOf<model::Poisson>, {0.0}, "m = 0"},
      {tableEntryOf<model::Normal>, {0.0, 0.0}, "σ = 0, taken by the fractile dialogue"},
      {tableEntryOf<model::Normal>, {0.0, -1.0}, "σ < 0, taken by the fractile dialogue"},
      {tableEntryOf<model::LogNormal>, {0.0, 0.0}, "σ* = 0, taken by the fractile dialogue"},
      {tableEntryOf<model::Gamma>, {0.0, 1.0}, "r = 0"},
      {tableEntryOf<model::Gamma>, {1.0, -1.0}, "L < 0"},
      {tableEntryOf<model::Weibull>, {0.0, 1.0}, "w = 0"},
      {tableEntryOf<model::Weibull>, {1.0, 0.0}, "ß = 0"},
      {tableEntryOf<model::GumbelMinimum>, {0.0, 0.0}, "ß = 0"},
      {tableEntryOf<model::GumbelMaximum>, {0.0, -2.0}, "ß < 0"},
      {tableEntryOf<model::Pareto>, {0.0, 1.0}, "Θ = 0"},
      {tableEntryOf<model::Pareto>, {1.0, 0.0}, "b = 0"},
      {tableEntryOf<model::Beta>, {0.0, 1.0}, "a = 0"},
      {tableEntryOf<model::Beta>, {1.0, -1.0}, "b < 0"},
      {tableEntryOf<model::InvertedGamma>, {0.0, 1.0}, "r = 0"},
      {tableEntryOf<model::InvertedGamma>, {1.0, 0.0}, "λ = 0"},
      {tableEntryOf<model::InvertedBeta>, {1.0, 1.0, 0.0}, "τ = 0"},
      {tableEntryOf<model::ChiSquare>, {0.0}, "Nu = 0"},
      {tableEntryOf<model::Student>, {-1.0}, "Nu < 0"},
      {tableEntryOf<model::FisherSnedecor>, {1.0, 0.0}, "N2 = 0"},
      {tableEntryOf<model::NoncentralChiSquare>, {2.0, -1.0}, "Θ < 0"},
      {tableEntryOf<model::NoncentralStudent>, {0.0, 1.0}, "NU = 0"},
      {tableEntryOf<model::NoncentralSnedecor>, {2.0, 3.0, 0.0}, "Θ = 0, refused by the Snedecor dialogue"},
      {tableEntryOf<model::Normal>, {kNaN, 1.0}, "µ not a number"},
      {tableEntryOf<model::GumbelMaximum>, {kInfinity, 1.0}, "Θ infinite"},
  };
  for (const ParameterCase& c : cases) {
    EXPECT_FALSE(parametersAccepted(c.entry(), c.p)) << describe(c);
    // The point 1 is finite and whole, so neither a continuous nor a discrete table can refuse it
    // for itself: an empty row must come from the parameters.
    EXPECT_TRUE(empty(tableRow(c.entry(), c.p, 1.0))) << describe(c);
    const Moments m = tableMoments(c.entry(), c.p);
    // The moments take no point and are asked for separately, so an empty row does not prove that
    // they are missing as well.
    EXPECT_FALSE(m.mean || m.meanSquare) << describe(c);
  }
}

// The edges the dialogues still take.
TEST(ParameterDomain, EdgesTheDialoguesTakeHaveValues) {
  // Several cases sit exactly on a limit whose far side is refused above: N = 10^7 here against
  // 10000001 there, and 1e9 trials against 2e9.
  const ParameterCase cases[] = {
      {tableEntryOf<model::Hypergeometric>, {10.0, 10.0, 10.0}, "the whole population sampled, all of it successes"},
      {tableEntryOf<model::Hypergeometric>, {1.0, 1e7, 1.0}, "N = 10^7"},
      {tableEntryOf<model::Binomial>, {1e9, 0.5}, "1e9 trials"},
      {tableEntryOf<model::Beta>, {1e9, 1e9}, "shapes of 1e9"},
      {tableEntryOf<model::NoncentralChiSquare>, {5.0, 0.0}, "Θ = 0: the central chi-square"},
      {tableEntryOf<model::NoncentralStudent>, {5.0, -3.0}, "a negative δ"},
      {tableEntryOf<model::InvertedGamma>, {0.3f, 1.0}, "r = 0.3"},
      {tableEntryOf<model::GumbelMinimum>, {-5.0, 1.0}, "a negative mode"},
      {tableEntryOf<model::Normal>, {-5.0, 1e-30}, "a tiny σ"},
  };
  for (const ParameterCase& c : cases) {
    EXPECT_TRUE(parametersAccepted(c.entry(), c.p)) << describe(c);
    const Row row = tableRow(c.entry(), c.p, 1.0);
    // Presence is tested, not size. With 1e9 trials at p = 0.5 the density at 1 is 1e9 · 2^-1e9,
    // far below the doubles, yet it must count as a value. H and J are left out because the
    // noncentral entries in this list have none.
    EXPECT_TRUE(row.density && row.F && row.G) << describe(c);
  }
}

// The run of values never holds an infinity, but a row at one, or at a NaN, has no value;
// neither has a discrete row at a fractional r.
TEST(ParameterDomain, RowsAtNoOrdinaryPointHaveNoValues) {
  // F and G have the limits 1 and 0 here, but the row must stay empty instead of showing them.
  EXPECT_TRUE(empty(tableRow(tableEntryOf<model::Normal>(), {0.0, 1.0}, kInfinity)));
  EXPECT_TRUE(empty(tableRow(tableEntryOf<model::Normal>(), {0.0, 1.0}, -kInfinity)));
  // A NaN makes every ordering comparison false, so a range check written as "refuse if x is below
  // 0" would let it through.
  EXPECT_TRUE(empty(tableRow(tableEntryOf<model::Gamma>(), {2.0, 1.0}, kNaN)));
  EXPECT_TRUE(empty(tableRow(tableEntryOf<model::Poisson>(), {3.0}, 2.5)));
  // Infinity equals its own truncation, so a test for whole numbers alone would not stop it in a
  // discrete table.
  EXPECT_TRUE(empty(tableRow(tableEntryOf<model::Binomial>(), {10.0, 0.5}, kInfinity)));
  // The counterpart of the fractional r above: the same m = 3 at a whole r has values, so the
  // empty row there comes from 2.5 and not from the parameter.
  EXPECT_FALSE(empty(tableRow(tableEntryOf<model::Poisson>(), {3.0}, 2.0)));
}

// Student, Fisher-Snedecor and the noncentral three have f, F and G only.
TEST(ParameterDomain, TwoFunctionTablesHaveNoIncompleteMoments) {
  const ParameterCase cases[] = {
      {tableEntryOf<model::Student>, {5.0}, "Student"},
      {tableEntryOf<model::FisherSnedecor>, {5.0, 10.0}, "Fisher-Snedecor"},
      {tableEntryOf<model::NoncentralChiSquare>, {5.0, 4.0}, "noncentral chi-square"},
      {tableEntryOf<model::NoncentralStudent>, {10.0, 1.0}, "noncentral Student"},
      {tableEntryOf<model::NoncentralSnedecor>, {5.0, 12.0, 4.0}, "noncentral Snedecor"},
  };
  for (const ParameterCase& c : cases) {
    EXPECT_EQ(c.entry().kind, TableKind::TwoFunctions) << describe(c);
    // The points are positive, where the chi-square and Snedecor variables live, and run from the
    // lower part to far out at 50, where a small G must still be present.
    for (const double x : {0.5, 2.0, 50.0}) {
      const Row row = tableRow(c.entry(), c.p, x);
      EXPECT_TRUE(row.density && row.F && row.G) << describe(c) << " at " << x;
      // H and J must be missing one by one, since either of them alone makes this condition true.
      EXPECT_FALSE(row.H || row.J) << describe(c) << " at " << x;
    }
  }
}

}  // namespace
}  // namespace doublelib
