/*
 * Pins the edges of the range in which a double can be kept as a float: too large to round to a
 * finite float, or nonzero but below FLT_MIN, about 1.18E−38.
 */
#include "numlib/single_precision_limits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

TEST(FitsSingle, UpToHalfWayToTwoToThe128) {
  EXPECT_TRUE(numlib::fitsSingle(FLT_MAX));
  EXPECT_TRUE(numlib::fitsSingle(-3e38));
  EXPECT_TRUE(numlib::fitsSingle(1e-60));  // rounds to 0, which is finite
  EXPECT_FALSE(numlib::fitsSingle(3.5e38));
  EXPECT_FALSE(numlib::fitsSingle(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(numlib::fitsSingle(std::nan("")));
  // 0.1 has no exact float, so this equality shows the result was rounded; 1E39 and 1E−39 come
  // back unrounded.
  EXPECT_EQ(numlib::singleOrWide(0.1), static_cast<double>(0.1f));
  EXPECT_EQ(numlib::singleOrWide(1e39), 1e39);
  EXPECT_EQ(numlib::singleOrWide(1e-39), 1e-39);  // a float would hold it as a denormal
  EXPECT_EQ(numlib::singleOrWide(0.0), 0.0);
  EXPECT_TRUE(numlib::heldBySingle(1e-37));
  EXPECT_FALSE(numlib::heldBySingle(1e-39));
}

TEST(BelowSingleFractile, BelowTheSmallestNormalFloatAndZeroOnThePositiveHalfLine) {
  EXPECT_TRUE(numlib::belowSingleFractile(1e-40, false));
  // A negative fractile is judged by its magnitude.
  EXPECT_TRUE(numlib::belowSingleFractile(-1e-40, false));
  EXPECT_FALSE(numlib::belowSingleFractile(FLT_MIN, false));
  // With the same 0.0, only the half-line flag changes the answer.
  EXPECT_FALSE(numlib::belowSingleFractile(0.0, false));
  EXPECT_TRUE(numlib::belowSingleFractile(0.0, true));
  EXPECT_FALSE(numlib::belowSingleFractile(0.5, true));
}

}  // namespace
