// Properties every row keeps, over parameters and values from tiny to huge: G and F add to 1,
// F and J never fall and G never rises along the run, J stays below its limit E[X²], and
// every call ends (under the sanitizers too) with a value or "no value".

#include <gtest/gtest.h>

#include "catalogue/distributions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "all_table_entries.h"
#include "doublelib/table_entries.h"

namespace doublelib {
namespace {

// Parameter values to combine; the rules leave out what a distribution does not take.
const double kParameterValues[] = {-2.0, 0.0, 1e-20, 0.3, 1.0, 2.5, 1e3, 1e20};

// The runs of x, in increasing order.
const double kContinuousRun[] = {-1e30, -1e3, -1.0, 0.0, 1e-30, 0.3, 1.0, 2.5, 40.0, 1e3, 1e30};
const double kDiscreteRun[] = {-1.0, 0.0, 1.0, 2.0, 10.0, 1e3, 1e6, 1e9, 1e15};

std::vector<ParameterValues> parameterSets(std::size_t count) {
  std::vector<ParameterValues> sets;
  const std::size_t n = std::size(kParameterValues);
  const std::size_t combinations = count == 0 ? 1 : count == 1 ? n : count == 2 ? n * n : n * n * n;
  for (std::size_t i = 0; i < combinations; ++i) {
    ParameterValues p{};
    std::size_t rest = i;
    for (std::size_t k = 0; k < count; ++k) {
      p[k] = kParameterValues[rest % n];
      rest /= n;
    }
    sets.push_back(p);
  }
  return sets;
}

std::string describe(const TableEntry& entry, const ParameterValues& p, double x) {
  return "code " + std::to_string(entry.code) + " (" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " +
         std::to_string(p[2]) + ") at x = " + std::to_string(x);
}

TEST(RowProperties, HoldOverTinyAndHugeParametersAndValues) {
  int accepted = 0;
  for (const TableEntry* entryOf : doublelib_test::allEntries()) {
    ASSERT_NE(entryOf, nullptr);
    const TableEntry& entry = *entryOf;
    const bool discrete = entry.kind == TableKind::Discrete;
    const std::vector<double> run = discrete
                                        ? std::vector<double>(std::begin(kDiscreteRun), std::end(kDiscreteRun))
                                        : std::vector<double>(std::begin(kContinuousRun), std::end(kContinuousRun));
    for (const ParameterValues& p : parameterSets(catalogue::find(static_cast<float>(entry.code))->parameterCount())) {
      if (!parametersAccepted(entry, p)) continue;
      ++accepted;
      const Moments limits = tableMoments(entry, p);
      Value lastF, lastG, lastJ;
      for (const double x : run) {
        const Row row = tableRow(entry, p, x);
        const std::string where = describe(entry, p, x);
        if (row.F && row.G && std::min(*row.F, *row.G) > 1e-3) {
          EXPECT_NEAR(*row.F + *row.G, 1.0, 1e-13) << where;
        }
        if (row.F && lastF) {
          EXPECT_GE(*row.F, *lastF * (1.0 - 1e-13)) << where;
        }
        if (row.G && lastG) {
          EXPECT_LE(*row.G, *lastG * (1.0 + 1e-13)) << where;
        }
        if (row.J && lastJ) {
          EXPECT_GE(*row.J, *lastJ * (1.0 - 1e-12)) << where;
        }
        if (row.J && limits.meanSquare) {
          EXPECT_LE(*row.J, *limits.meanSquare * (1.0 + 1e-12)) << where;
        }
        if (entry.kind == TableKind::TwoFunctions) {
          EXPECT_FALSE(row.H || row.J) << where;
        }
        // A number is 0 or a normal double: below them the value says so instead.
        for (const Value* v : {&row.density, &row.F, &row.G, &row.H, &row.J}) {
          if (v->form() == Value::Form::Number) {
            EXPECT_TRUE(**v == 0.0 || std::fabs(**v) >= std::numeric_limits<double>::min()) << where;
          }
        }
        if (row.F) lastF = row.F;
        if (row.G) lastG = row.G;
        if (row.J) lastJ = row.J;
      }
    }
  }
  // The rules take a good part of the combinations.
  EXPECT_GT(accepted, 500);
}

// The symmetric binomial at the middle of an even n has F(n/2) = (1 + P(n/2))/2 exactly: its
// digits hold up to the largest n taken.
TEST(RowProperties, SymmetricBinomialHalvesAtItsMiddle) {
  for (const double n : {10.0, 2e6, 1e8, 1e9}) {
    const Row row = tableRow(tableEntryOf<model::Binomial>(), {n, 0.5}, n / 2.0);
    ASSERT_TRUE(row.density && row.F && row.G) << n;
    EXPECT_NEAR(*row.F, (1.0 + *row.density) / 2.0, 1e-15) << n;
    EXPECT_NEAR(*row.G, (1.0 - *row.density) / 2.0, 1e-15) << n;
  }
}

// The symmetric beta has F(1/2) = 1/2 up to the largest shapes taken.
TEST(RowProperties, SymmetricBetaHalvesAtItsMiddle) {
  for (const double a : {0.5, 3.0, 1e5, 1e9}) {
    const Row row = tableRow(tableEntryOf<model::Beta>(), {a, a}, 0.5);
    ASSERT_TRUE(row.F && row.G) << a;
    EXPECT_NEAR(*row.F, 0.5, 1e-15) << a;
    EXPECT_NEAR(*row.G, 0.5, 1e-15) << a;
  }
}

}  // namespace
}  // namespace doublelib
