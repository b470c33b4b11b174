// The wide integer behind exact line rasterisation far from the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "graphics/graphics_wide_int.h"

namespace {

using platform::graphics_detail::WideInt;
using Int128 = __int128;

// Splits at 2^62 because WideInt is built here from int64 pieces. Division truncates toward zero,
// so both parts carry the sign of the value: -(2^62) - 5 gives high = -1 and low = -5, and the sum
// below restores it.
WideInt fromInt128(Int128 value) {
  // value = high * 2^62 + low, both parts small enough for int64
  const Int128 base = Int128{1} << 62;
  Int128 high = value / base;
  Int128 low = value % base;
  return WideInt(static_cast<std::int64_t>(high)) * WideInt(std::int64_t{1} << 62) +
         WideInt(static_cast<std::int64_t>(low));
}

TEST(GraphicsWideInt, MatchesNativeArithmeticWhereItFits) {
  std::mt19937_64 generator(7);
  std::uniform_int_distribution<std::int64_t> value(-(std::int64_t{1} << 60), std::int64_t{1} << 60);
  for (int n = 0; n < 2000; ++n) {
    // The shifts sweep the magnitudes from about 2^60 down to a few units, and the factor 7 pairs
    // operands of different sizes. Products stay within 2^120, so the native 128-bit result is
    // exact.
    const std::int64_t a = value(generator) >> (n % 61);
    const std::int64_t b = value(generator) >> ((n * 7) % 61);
    const WideInt wa(a), wb(b);
    EXPECT_EQ(wa + wb, fromInt128(Int128{a} + b));
    EXPECT_EQ(wa - wb, fromInt128(Int128{a} - b));
    EXPECT_EQ(wa * wb, fromInt128(Int128{a} * b));
    EXPECT_EQ(wa < wb, a < b);
    EXPECT_EQ(wa == wb, a == b);
    // Above 2^53 the cast to double may round, so the expected value comes from the same rounded
    // double and not from a itself.
    EXPECT_EQ(WideInt::fromWholeDouble(static_cast<double>(a)),
              fromInt128(static_cast<Int128>(static_cast<double>(a))));
  }
}

TEST(GraphicsWideInt, ConvertsHugeWholeDoublesExactly) {
  // 2^k as a double equals the product of smaller powers of two.
  const WideInt two(2);
  WideInt power(1);
  for (int k = 1; k <= 1023; ++k) {
    // Keeps power equal to 2^k for the three checks below. The loop ends at 1023, the largest
    // exponent of a finite double.
    power = power * two;
    ASSERT_EQ(WideInt::fromWholeDouble(std::ldexp(1.0, k)), power) << k;
    ASSERT_EQ(WideInt::fromWholeDouble(-std::ldexp(1.0, k)), -power) << k;
    // Two adjacent bits instead of one: 3 * 2^(k-1) = 2^k + 2^(k-1), so k = 1 checks 3 = 2 + 1.
    ASSERT_EQ(WideInt::fromWholeDouble(std::ldexp(3.0, k - 1)),
              power + WideInt::fromWholeDouble(std::ldexp(1.0, k - 1)))
        << k;
  }
  EXPECT_EQ(WideInt::fromWholeDouble(0.0), WideInt(0));
  EXPECT_EQ(WideInt::fromWholeDouble(-0.0), WideInt(0));
}

TEST(GraphicsWideInt, ProductsOfTheLargestDoublesStayExactAndOrdered) {
  const std::vector<double> values = {1e308, -1.7976931348623157e308, 1e30, -3e18, 12345.0, 0.0};
  for (double x : values) {
    for (double y : values) {
      const WideInt a = WideInt::fromWholeDouble(x);
      const WideInt b = WideInt::fromWholeDouble(y);
      // (a + b)(a - b) = a^2 - b^2 holds exactly only without overflow or rounding.
      EXPECT_EQ((a + b) * (a - b), a * a - b * b) << x << " " << y;
      EXPECT_EQ(a < b, x < y) << x << " " << y;
      EXPECT_EQ((a * a).isNegative(), false);
      // A zero factor must give a product that is not negative, even when the other factor is
      // -3e18.
      EXPECT_EQ((a * b).isNegative(), (x < 0) != (y < 0) && x != 0 && y != 0);
    }
  }
  // The sign of a difference of huge products that differ by one unit.
  const WideInt big = WideInt::fromWholeDouble(1e308);
  // The square is near 2^2046, so the comparison has to reach the lowest bit to see the
  // difference.
  EXPECT_LT(big * big, big * big + WideInt(1));
  EXPECT_GT(-(big * big), -(big * big) - WideInt(1));
}

TEST(GraphicsWideInt, NarrowsTo128BitsOnlyWhereExact) {
  const std::vector<double> fitting = {0.0, 1.0, -1.0, 1e30, -1e30, 0x1p125, -0x1p125, 0x1p124 + 0x1p70};
  for (double v : fitting) {
    const WideInt w = WideInt::fromWholeDouble(v);
    EXPECT_TRUE(w.fitsInt128Comfortably()) << v;
    EXPECT_EQ(w.toInt128(), static_cast<Int128>(v)) << v;
  }
  // The 1 is added as a WideInt because a double would round 2^125 + 1 back to 2^125. The limit
  // itself is accepted above, in both signs.
  const WideInt justAbove = WideInt::fromWholeDouble(0x1p125) + WideInt(1);
  EXPECT_FALSE(justAbove.fitsInt128Comfortably());
  EXPECT_FALSE((-justAbove).fitsInt128Comfortably());
  // 2^126 and -2^127 would fit in an __int128, but the accepted range is narrower than the type.
  for (double v : {0x1p126, -0x1p127, 1e300}) {
    EXPECT_FALSE(WideInt::fromWholeDouble(v).fitsInt128Comfortably()) << v;
  }
}

}  // namespace
