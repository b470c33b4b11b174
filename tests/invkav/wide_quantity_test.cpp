#include "invkav/wide_quantity.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "shell/free_format.h"

namespace invkav {
namespace {

TEST(FitsSingle, UpToHalfWayToTwoToThe128) {
  EXPECT_TRUE(fitsSingle(FLT_MAX));
  EXPECT_TRUE(fitsSingle(-3e38));
  EXPECT_TRUE(fitsSingle(1e-60));  // rounds to 0, which is finite
  EXPECT_FALSE(fitsSingle(3.5e38));
  EXPECT_FALSE(fitsSingle(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(fitsSingle(std::nan("")));
  EXPECT_EQ(singleOrWide(0.1), static_cast<double>(0.1f));
  EXPECT_EQ(singleOrWide(1e39), 1e39);
}

TEST(FreeFormatFromLog, WithinTheDoubleRangeItIsTheWideFormat) {
  for (const double v : {1.0, 0.5, 1.648721, 12345678.0, 1e39, 1e300, 1e-30}) {
    EXPECT_EQ(freeFormatFromLog(std::log(v)), shell::freeFormatWide(v)) << v;
    EXPECT_EQ(freeFormatFromLog(std::log(v), true), shell::freeFormatWide(-v)) << v;
  }
  // Values too small for a float show as the float they round to.
  EXPECT_EQ(freeFormatFromLog(-1000), " 0 ");
  EXPECT_EQ(freeFormatFromLog(-std::numeric_limits<double>::infinity()), " 0 ");
}

TEST(FreeFormatFromLog, BeyondTheDoubleRangeFromTheLogarithm) {
  // Reference digits from Python's decimal module at 50 digits: exp(800) =
  // 2.72637457211...E+347, exp(1600) = 7.43311830746...E+694.
  EXPECT_EQ(freeFormatFromLog(800), " 2.726375E+347 ");
  EXPECT_EQ(freeFormatFromLog(1600), " 7.433118E+694 ");
  EXPECT_EQ(freeFormatFromLog(800, true), "-2.726375E+347 ");
  // A power of ten: no point, and a mantissa that rounds up to 10 carries into the exponent.
  EXPECT_EQ(freeFormatFromLog(400 * std::log(10.0)), " 1E+400 ");
  EXPECT_EQ(freeFormatFromLog(std::log(9.99999999) + 400 * std::log(10.0)), " 1E+401 ");
  EXPECT_EQ(withoutBlanks(freeFormatFromLog(800)), "2.726375E+347");
  EXPECT_EQ(withoutBlanks(" 7 "), "7");
  EXPECT_EQ(withoutBlanks("-3 "), "-3");
}

TEST(FreeFormatFromLog, NoDigitsWhereTheLogarithmCannotFixThem) {
  EXPECT_EQ(freeFormatFromLog(std::numeric_limits<double>::infinity()), " fuera de rango ");
  EXPECT_EQ(freeFormatFromLog(std::nan("")), " fuera de rango ");
  EXPECT_EQ(freeFormatFromLog(1e9 * std::log(10.0)), " fuera de rango ");
  // Just below the limit of 10^8 decimal exponents the digits are still there.
  EXPECT_EQ(freeFormatFromLog(99999999 * std::log(10.0)).substr(0, 3), " 1E");
}

}  // namespace
}  // namespace invkav
