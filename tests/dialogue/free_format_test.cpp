#include "dialogue/free_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct SingleCase {
  float value;
  std::string expected;
};

TEST(FreeFormat, SingleValues) {
  const std::vector<SingleCase> cases = {
      // sign, digits, trailing blank
      {7.0f, " 7 "},
      {-3.0f, "-3 "},
      {0.5f, " .5 "},
      {-0.5f, "-.5 "},
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {100.0f, " 100 "},
      {13.0f, " 13 "},
      {2.5f, " 2.5 "},
      {0.05f, " .05 "},
      {0.99f, " .99 "},
      {1.648721f, " 1.648721 "},
      {0.3f, " .3 "},
      // seven digits before the point still fit, eight do not
      {1234567.0f, " 1234567 "},
      {9999999.0f, " 9999999 "},
      {12345678.0f, " 1.234568E+07 "},
      {10000000.0f, " 1E+07 "},
      {-12345678.0f, "-1.234568E+07 "},
      // seven digits after the point (leading zeros counted) still fit, eight do not
      {0.1234567f, " .1234567 "},
      {0.0123456f, " .0123456 "},
      {0.01234567f, " 1.234567E-02 "},
      {1e-6f, " .000001 "},
      {1e-7f, " .0000001 "},
      {1.5e-7f, " 1.5E-07 "},
      {1e-8f, " 1E-08 "},
      {-0.01234567f, "-1.234567E-02 "},  // -0.0123456698
      {-0.01234568f, "-1.234568E-02 "},
      // exact ties round away from zero, not to even
      {1234567.5f, " 1234568 "},
      {1234568.5f, " 1234569 "},
      {-1234568.5f, "-1234569 "},
      {123456.25f, " 123456.3 "},
      {-123456.25f, "-123456.3 "},
      // the float nearest 9.9999995 lies below the tie and keeps its nines
      {9.9999995f, " 9.999999 "},
      // rounding that carries into a new digit or a shorter text
      {0.01f, " .01 "},             // 0.0099999998
      {1e-5f, " .00001 "},          // 9.9999997E-06
      {1e11f, " 1E+11 "},           // 99999997952
      {1.99999988f, " 2 "},         // the float just below 2
      {0.99999994f, " .9999999 "},  // the float just below 1 keeps seven nines
      // the ends of the float range
      {FLT_MAX, " 3.402823E+38 "},
      {-FLT_MAX, "-3.402823E+38 "},
      {FLT_MIN, " 1.175494E-38 "},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45 "},
      {-std::numeric_limits<float>::denorm_min(), "-1.401298E-45 "},
      {1e-40f, " 9.999946E-41 "},  // a denormal: 9.99994610...E-41
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dialogue::freeFormat(c.value), c.expected) << "value " << c.value;
  }
}

TEST(FreeFormat, NonFiniteGivesStars) {
  EXPECT_EQ(dialogue::freeFormat(std::numeric_limits<float>::infinity()), " *** ");
  EXPECT_EQ(dialogue::freeFormat(-std::numeric_limits<float>::infinity()), " *** ");
  EXPECT_EQ(dialogue::freeFormat(std::numeric_limits<float>::quiet_NaN()), " *** ");
  EXPECT_EQ(dialogue::freeFormatDouble(std::numeric_limits<double>::infinity()), " *** ");
  EXPECT_EQ(dialogue::freeFormatDouble(std::numeric_limits<double>::quiet_NaN()), " *** ");
  EXPECT_EQ(dialogue::freeFormatWide(std::numeric_limits<double>::infinity()), " *** ");
  EXPECT_EQ(dialogue::freeFormatWide(-std::numeric_limits<double>::quiet_NaN()), " *** ");
  EXPECT_EQ(dialogue::freeFormatText(std::numeric_limits<float>::quiet_NaN()), "***");
}

struct DoubleCase {
  double value;
  std::string expected;
};

TEST(FreeFormat, DoubleValues) {
  const std::vector<DoubleCase> cases = {
      // single-precision values written out to 16 digits
      {static_cast<double>(0.3f), " .300000011920929 "},
      {static_cast<double>(0.05f), " 5.000000074505806D-02 "},
      {-static_cast<double>(0.3f), "-.300000011920929 "},
      {static_cast<double>(0.5f), " .5 "},
      {0.3, " .3 "},  // 0.29999999999999998890 rounds back up
      {7.0, " 7 "},
      {-3.0, "-3 "},
      {0.0, " 0 "},
      {-0.0, " 0 "},
      // sixteen digits before the point still fit, seventeen do not
      {1234567890123456.0, " 1234567890123456 "},
      {9999999999999998.0, " 9999999999999998 "},
      {1e16, " 1D+16 "},
      {12345678901234567.0, " 1.234567890123457D+16 "},
      // sixteen digits after the point still fit, seventeen do not
      {1e-16, " .0000000000000001 "},
      {1.5e-16, " 1.5D-16 "},
      // ties away from zero
      {1234567890123456.5, " 1234567890123457 "},
      {-1234567890123456.5, "-1234567890123457 "},
      // carry into a new digit: the doubles nearest 1E+24 and 1E-06 lie just below them
      {1e24, " 1D+24 "},
      {1e-6, " .000001 "},
      {1e23, " 9.999999999999999D+22 "},  // 99999999999999991611392 does not carry
      // the ends of the double range: three exponent digits
      {DBL_MAX, " 1.797693134862316D+308 "},
      {std::numeric_limits<double>::denorm_min(), " 4.940656458412465D-324 "},
      {-1e-300, "-1D-300 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dialogue::freeFormatDouble(c.value), c.expected) << "value " << c.value;
  }
}

TEST(FreeFormat, WideValuesInsideTheFloatRangeMatchTheSingleFormat) {
  const std::vector<double> values = {7.0,          -3.0,   0.1,   2.5,   1e-7, 12345678.0,
                                      1e30,         -1e-30, 1e-40, 1e-50, 0.0,  static_cast<double>(FLT_MAX),
                                      3.4028235e38,  // above FLT_MAX, still rounds to it
                                      -3.4028235e38};
  for (const double v : values) {
    EXPECT_EQ(dialogue::freeFormatWide(v), dialogue::freeFormat(static_cast<float>(v))) << "value " << v;
  }
  // spot checks that the comparison above is not between two wrong texts
  EXPECT_EQ(dialogue::freeFormatWide(0.1), " .1 ");
  EXPECT_EQ(dialogue::freeFormatWide(3.4028235e38), " 3.402823E+38 ");
  EXPECT_EQ(dialogue::freeFormatWide(1e-50), " 0 ");
}

TEST(FreeFormat, WideValuesBeyondTheFloatRange) {
  const std::vector<DoubleCase> cases = {
      {3.4028236e38, " 3.402824E+38 "}, {1e39, " 1E+39 "},    {1.5e50, " 1.5E+50 "},
      {-1.5e50, "-1.5E+50 "},           {-2e300, "-2E+300 "}, {123456789e100, " 1.234568E+108 "},
      {DBL_MAX, " 1.797693E+308 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dialogue::freeFormatWide(c.value), c.expected) << "value " << c.value;
  }
}

TEST(FreeFormat, TextWithoutTheSurroundingBlanks) {
  const std::vector<SingleCase> cases = {
      {0.05f, ".05"},  {0.025f, ".025"}, {0.1f, ".1"}, {-3.0f, "-3"}, {1.648721f, "1.648721"},
      {100.0f, "100"}, {0.0f, "0"},      {-0.0f, "0"}, {2.5f, "2.5"}, {12345678.0f, "1.234568E+07"},
      {-0.5f, "-.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dialogue::freeFormatText(c.value), c.expected) << "value " << c.value;
  }
}

}  // namespace
