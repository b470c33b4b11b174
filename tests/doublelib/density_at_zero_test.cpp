// The inverted beta's density at x = 0, the end of its support: 0 for a > 1, the limit b/τ
// for a = 1 (scipy's betaprime(1, 3, scale=2).pdf(1e-12) = 1.5), unbounded below 1; it
// printed 0 for every a.
#include <gtest/gtest.h>

#include <cmath>

#include "doublelib/table_entries.h"

namespace doublelib {
namespace {

TEST(DensityAtZero, InvertedBetaTakesItsLimitOrHasNone) {
  const RawRow one = tableEntryOf<model::InvertedBeta>().row({1.0, 3.0, 2.0}, 0.0);
  EXPECT_DOUBLE_EQ(one.density, 1.5);
  EXPECT_EQ(one.F, 0.0);
  EXPECT_EQ(one.G, 1.0);
  EXPECT_EQ(tableEntryOf<model::InvertedBeta>().row({2.0, 3.0, 2.0}, 0.0).density, 0.0);
  EXPECT_FALSE(std::isfinite(tableEntryOf<model::InvertedBeta>().row({0.5, 0.5, 1.0}, 0.0).density));
  EXPECT_EQ(tableEntryOf<model::InvertedBeta>().row({0.5, 0.5, 1.0}, -1.0).density, 0.0);
}

}  // namespace
}  // namespace doublelib
