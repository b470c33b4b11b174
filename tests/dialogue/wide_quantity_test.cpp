#include "dialogue/wide_quantity.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "dialogue/free_format.h"

namespace dialogue {
namespace {

TEST(FreeFormatQuantity, TheFloatWhereItHoldsTheDigits) {
  for (const double v : {0.0, 1.0, 0.5, -3.0, 1.648721, 12345678.0, 3e38, 1e-37}) {
    EXPECT_EQ(freeFormatQuantity(v), dialogue::freeFormat(static_cast<float>(v))) << v;
  }
  // Beyond the largest float: the wide format.
  EXPECT_EQ(freeFormatQuantity(1e39), " 1E+39 ");
  EXPECT_EQ(freeFormatQuantity(-5.809551820516321e+43), "-5.809552E+43 ");
  // Below the smallest normal float: the double's own digits, never 0.
  EXPECT_EQ(freeFormatQuantity(1.2345678e-50), " 1.234568E-50 ");
  EXPECT_EQ(freeFormatQuantity(-1e-300), "-1E-300 ");
  EXPECT_EQ(freeFormatQuantity(2.5e-44), " 2.5E-44 ");  // a float would keep 2.522337E-44
}

TEST(FreeFormatFromLog, WithinTheDoubleRangeItIsTheQuantityFormat) {
  for (const double v : {1.0, 0.5, 1.648721, 12345678.0, 1e39, 1e300, 1e-30, 1e-60}) {
    EXPECT_EQ(freeFormatFromLog(std::log(v)), freeFormatQuantity(v)) << v;
    EXPECT_EQ(freeFormatFromLog(std::log(v), true), freeFormatQuantity(-v)) << v;
  }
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
  // Below the double range: exp(-800) = 3.667874584...E-348.
  EXPECT_EQ(freeFormatFromLog(-800), " 3.667875E-348 ");
  EXPECT_EQ(withoutBlanks(freeFormatFromLog(800)), "2.726375E+347");
  EXPECT_EQ(withoutBlanks(" 7 "), "7");
  EXPECT_EQ(withoutBlanks("-3 "), "-3");
}

TEST(FreeFormatFromLog, NoDigitsWhereTheLogarithmCannotFixThem) {
  EXPECT_EQ(freeFormatFromLog(std::numeric_limits<double>::infinity()), " fuera de rango ");
  EXPECT_EQ(freeFormatFromLog(std::nan("")), " fuera de rango ");
  EXPECT_EQ(freeFormatFromLog(1e9 * std::log(10.0)), " fuera de rango ");
  EXPECT_EQ(freeFormatFromLog(-1e9 * std::log(10.0)), " fuera de rango ");
  EXPECT_TRUE(printableFromLog(800));
  EXPECT_TRUE(printableFromLog(-std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(printableFromLog(1e9 * std::log(10.0)));
  EXPECT_FALSE(printableFromLog(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(printableFromLog(std::nan("")));
  // Just below the limit of 10^8 decimal exponents the digits are still there.
  EXPECT_EQ(freeFormatFromLog(99999999 * std::log(10.0)).substr(0, 3), " 1E");
}

}  // namespace
}  // namespace dialogue
