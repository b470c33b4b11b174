// Which parameters have a table, and rows without a value for the rest.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "doublelib/table_entries.h"

namespace doublelib {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ParameterCase {
  const TableEntry& (*entry)();
  ParameterValues p;
  const char* why;
};

bool empty(const Row& row) { return !row.density && !row.F && !row.G && !row.H && !row.J; }

std::string describe(const ParameterCase& c) { return "code " + std::to_string(c.entry().code) + ": " + c.why; }

// Values the dialogues refuse, and values they take that make no distribution (or that Boost's
// counts cannot hold): no row and no moments.
TEST(ParameterDomain, RefusedParametersHaveNoValues) {
  const ParameterCase cases[] = {
      {binomialTable, {0.0, 0.5}, "n = 0"},
      {binomialTable, {10.5, 0.5}, "n not whole (a binomial counts trials)"},
      {binomialTable, {10.0, 0.0}, "p = 0"},
      {binomialTable, {10.0, 1.0}, "p = 1"},
      {hypergeometricTable, {0.0, 10.0, 5.0}, "n = 0"},
      {hypergeometricTable, {11.0, 10.0, 5.0}, "N below n"},
      {hypergeometricTable, {5.0, 10.0, 0.0}, "K = 0"},
      {hypergeometricTable, {5.0, 10.0, 11.0}, "K above N"},
      {hypergeometricTable, {5.0, 10.5, 3.0}, "N not whole"},
      {hypergeometricTable, {5.0, 10000001.0, 3.0}, "N above 10^7, where the tails take more than a millisecond"},
      {binomialTable, {2e9, 0.5}, "n above 1e9, where a row takes more than a millisecond"},
      {betaTable, {2e9, 1.0}, "a above 1e9"},
      {fisherSnedecorTable, {1.0, 3e9}, "N2 above 2e9"},
      {invertedBetaTable, {1.0, 2e9, 1.0}, "b above 1e9"},
      {noncentralSnedecorTable, {3e9, 3.0, 1.0}, "N1 above 2e9"},
      {noncentralSnedecorTable, {3.0, 2e5, 1.0}, "N2 above 1e5"},
      {noncentralSnedecorTable, {3.0, 3.0, 2e15}, "Θ above 1e15"},
      {noncentralChiSquareTable, {3.0, 2e15}, "Θ above 1e15"},
      {noncentralChiSquareTable, {3e15, 1.0}, "NU above 2e15"},
      {poissonTable, {2e15}, "m above 1e15"},
      {gammaTable, {2e15, 1.0}, "r above 1e15"},
      {chiSquareTable, {3e15}, "Nu above 2e15"},
      {invertedGammaTable, {2e15, 1.0}, "r above 1e15"},
      {poissonTable, {0.0}, "m = 0"},
      {normalTable, {0.0, 0.0}, "σ = 0, taken by the fractile dialogue"},
      {normalTable, {0.0, -1.0}, "σ < 0, taken by the fractile dialogue"},
      {logNormalTable, {0.0, 0.0}, "σ* = 0, taken by the fractile dialogue"},
      {gammaTable, {0.0, 1.0}, "r = 0"},
      {gammaTable, {1.0, -1.0}, "L < 0"},
      {weibullTable, {0.0, 1.0}, "w = 0"},
      {weibullTable, {1.0, 0.0}, "ß = 0"},
      {gumbelMinimumTable, {0.0, 0.0}, "ß = 0"},
      {gumbelMaximumTable, {0.0, -2.0}, "ß < 0"},
      {paretoTable, {0.0, 1.0}, "Θ = 0"},
      {paretoTable, {1.0, 0.0}, "b = 0"},
      {betaTable, {0.0, 1.0}, "a = 0"},
      {betaTable, {1.0, -1.0}, "b < 0"},
      {invertedGammaTable, {0.0, 1.0}, "r = 0"},
      {invertedGammaTable, {1.0, 0.0}, "λ = 0"},
      {invertedBetaTable, {1.0, 1.0, 0.0}, "τ = 0"},
      {chiSquareTable, {0.0}, "Nu = 0"},
      {studentTable, {-1.0}, "Nu < 0"},
      {fisherSnedecorTable, {1.0, 0.0}, "N2 = 0"},
      {noncentralChiSquareTable, {2.0, -1.0}, "Θ < 0"},
      {noncentralStudentTable, {0.0, 1.0}, "NU = 0"},
      {noncentralSnedecorTable, {2.0, 3.0, 0.0}, "Θ = 0, refused by the Snedecor dialogue"},
      {normalTable, {kNaN, 1.0}, "µ not a number"},
      {gumbelMaximumTable, {kInfinity, 1.0}, "Θ infinite"},
  };
  for (const ParameterCase& c : cases) {
    EXPECT_FALSE(parametersAccepted(c.entry(), c.p)) << describe(c);
    EXPECT_TRUE(empty(tableRow(c.entry(), c.p, 1.0))) << describe(c);
    const Moments m = tableMoments(c.entry(), c.p);
    EXPECT_FALSE(m.mean || m.meanSquare) << describe(c);
  }
}

// The edges the dialogues still take.
TEST(ParameterDomain, EdgesTheDialoguesTakeHaveValues) {
  const ParameterCase cases[] = {
      {hypergeometricTable, {10.0, 10.0, 10.0}, "the whole population sampled, all of it successes"},
      {hypergeometricTable, {1.0, 1e7, 1.0}, "N = 10^7"},
      {binomialTable, {1e9, 0.5}, "1e9 trials"},
      {betaTable, {1e9, 1e9}, "shapes of 1e9"},
      {noncentralChiSquareTable, {5.0, 0.0}, "Θ = 0: the central chi-square"},
      {noncentralStudentTable, {5.0, -3.0}, "a negative δ"},
      {invertedGammaTable, {0.3f, 1.0}, "r = 0.3"},
      {gumbelMinimumTable, {-5.0, 1.0}, "a negative mode"},
      {normalTable, {-5.0, 1e-30}, "a tiny σ"},
  };
  for (const ParameterCase& c : cases) {
    EXPECT_TRUE(parametersAccepted(c.entry(), c.p)) << describe(c);
    const Row row = tableRow(c.entry(), c.p, 1.0);
    EXPECT_TRUE(row.density && row.F && row.G) << describe(c);
  }
}

// The run of values never holds an infinity, but a row at one, or at a NaN, has no value;
// neither has a discrete row at a fractional r.
TEST(ParameterDomain, RowsAtNoOrdinaryPointHaveNoValues) {
  EXPECT_TRUE(empty(tableRow(normalTable(), {0.0, 1.0}, kInfinity)));
  EXPECT_TRUE(empty(tableRow(normalTable(), {0.0, 1.0}, -kInfinity)));
  EXPECT_TRUE(empty(tableRow(gammaTable(), {2.0, 1.0}, kNaN)));
  EXPECT_TRUE(empty(tableRow(poissonTable(), {3.0}, 2.5)));
  EXPECT_TRUE(empty(tableRow(binomialTable(), {10.0, 0.5}, kInfinity)));
  EXPECT_FALSE(empty(tableRow(poissonTable(), {3.0}, 2.0)));
}

// Student, Fisher-Snedecor and the noncentral three have f, F and G only.
TEST(ParameterDomain, TwoFunctionTablesHaveNoIncompleteMoments) {
  const ParameterCase cases[] = {
      {studentTable, {5.0}, "Student"},
      {fisherSnedecorTable, {5.0, 10.0}, "Fisher-Snedecor"},
      {noncentralChiSquareTable, {5.0, 4.0}, "noncentral chi-square"},
      {noncentralStudentTable, {10.0, 1.0}, "noncentral Student"},
      {noncentralSnedecorTable, {5.0, 12.0, 4.0}, "noncentral Snedecor"},
  };
  for (const ParameterCase& c : cases) {
    EXPECT_EQ(c.entry().kind, TableKind::TwoFunctions) << describe(c);
    for (const double x : {0.5, 2.0, 50.0}) {
      const Row row = tableRow(c.entry(), c.p, x);
      EXPECT_TRUE(row.density && row.F && row.G) << describe(c) << " at " << x;
      EXPECT_FALSE(row.H || row.J) << describe(c) << " at " << x;
    }
  }
}

}  // namespace
}  // namespace doublelib
