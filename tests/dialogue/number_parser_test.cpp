#include "dialogue/number_parser.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/decimal_digits.h"
#include "dialogue/free_format.h"

namespace {

struct Accepted {
  std::string line;
  float expected;
};

void expectAccepted(const std::vector<Accepted>& cases) {
  for (const auto& c : cases) {
    const std::optional<float> got = dialogue::parseTypedNumber(c.line);
    ASSERT_TRUE(got.has_value()) << "line \"" << c.line << "\"";
    EXPECT_EQ(*got, c.expected) << "line \"" << c.line << "\"";
  }
}

TEST(NumberParser, EmptyAndBlankLinesAreZero) {
  expectAccepted({{"", 0.0f}, {" ", 0.0f}, {"      ", 0.0f}, {"\t", 0.0f}, {" \t ", 0.0f}});
}

TEST(NumberParser, AcceptedForms) {
  expectAccepted({
      {"7", 7.0f},         {" -3 ", -3.0f},
      {"+4", 4.0f},        {"  0.999", 0.999f},
      {".05", 0.05f},      {"+.5", 0.5f},
      {"-.5", -0.5f},      {"5.", 5.0f},
      {"-5.", -5.0f},      {"00012", 12.0f},
      {"0.1", 0.1f},       {"1e3", 1000.0f},
      {"1E+3", 1000.0f},   {"2.5d-1", 0.25f},
      {"1D2", 100.0f},     {"7.e1", 70.0f},
      {".5E1", 5.0f},      {"1e0", 1.0f},
      {"1E-0", 1.0f},      {"1e0000000000000000000000000005", 1e5f},
      {"\t12.5\t", 12.5f}, {"  1.234568E+07 ", 12345680.0f},  // free format reads back
      {" .05 ", 0.05f},    {"-3 ", -3.0f},
  });
}

TEST(NumberParser, ConversionIsCorrectlyRounded) {
  const float afterOne = std::nextafter(1.0f, 2.0f);
  // 1 + 2^-24, half way between 1 and the next float
  const std::string halfWay = "1.000000059604644775390625";
  expectAccepted({
      {"16777217", 16777216.0f},  // a tie goes to the even neighbour
      {"16777219", 16777220.0f},
      {"16777217.000000000000000000000000000001", 16777218.0f},
      {halfWay, 1.0f},
      {halfWay + std::string(300, '0'), 1.0f},
      {halfWay + std::string(300, '0') + "1", afterOne},  // a digit far out still breaks the tie
      {"0.1" + std::string(300, '0') + "1", 0.1f},
      {"1" + std::string(200, '0') + "e-200", 1.0f},
      {"0." + std::string(400, '0') + "1e401", 1.0f},
      {"3.4028235e38", FLT_MAX},
      {"3.40282356e38", FLT_MAX},  // still below half way to the next power of two
      {"-3.4028235e38", -FLT_MAX},
  });
}

TEST(NumberParser, TinyValuesBecomeDenormalsOrZero) {
  const float smallest = std::numeric_limits<float>::denorm_min();
  // 2^-150, half the smallest denormal: a tie that goes to the even neighbour, 0
  const dialogue::DecimalDigits half = dialogue::exactDecimal(std::ldexp(1.0, -150));
  const std::string halfText = "0." + std::string(static_cast<std::size_t>(-half.exponent), '0') + half.digits;
  expectAccepted({
      {"1e-40", 1e-40f},
      {"1.401298E-45", smallest},
      {"-1.401298E-45", -smallest},
      {halfText, 0.0f},
      {halfText + "1", smallest},
      {"1e-50", 0.0f},
      {"1e-99999999999999999999", 0.0f},
      {"0e99999999999999999999", 0.0f},
  });
  const std::optional<float> negativeZero = dialogue::parseTypedNumber("-1e-50");
  ASSERT_TRUE(negativeZero.has_value());
  EXPECT_EQ(*negativeZero, 0.0f);
  EXPECT_TRUE(std::signbit(*negativeZero));
}

TEST(NumberParser, RefusedLines) {
  const std::vector<std::string> refused = {
      "abc",
      "x",
      "1 2",
      "1,5",
      "1;5",
      "inf",
      "-inf",
      "INF",
      "infinity",
      "nan",
      "NaN",
      "0x10",
      "0x1p3",
      "+",
      "-",
      ".",
      "+.",
      "-.",
      " . ",
      "1e",
      "1e+",
      "1E-",
      "1d",
      "e5",
      "E",
      "1..2",
      "1.2.3",
      "--1",
      "+-1",
      "- 5",
      "+ 5",
      "1 e5",
      "1e 5",
      "1e5.5",
      "12-",
      "5a",
      "a5",
      "3.5e38",
      "1e39",
      "-1e39",
      "3.4028236e38",
      "1e99999999999999999999",
      "7\r",
      "\r",
      "\n",
      std::string("\0", 1),
      std::string("1\0", 2),
      "\xc2\xbd",
      "1/2",
  };
  for (const std::string& line : refused) {
    EXPECT_FALSE(dialogue::parseTypedNumber(line).has_value()) << "line \"" << line << "\"";
  }
}

TEST(NumberParser, FreeFormatReadsBack) {
  const std::vector<float> values = {7.0f,
                                     -3.0f,
                                     0.5f,
                                     0.05f,
                                     1.648721f,
                                     12345678.0f,
                                     -0.01234567f,
                                     1e-7f,
                                     1.5e-7f,
                                     FLT_MAX,
                                     -FLT_MAX,
                                     FLT_MIN,
                                     std::numeric_limits<float>::denorm_min(),
                                     0.1f,
                                     1.0000001f};
  for (const float v : values) {
    const std::string text = dialogue::freeFormat(v);
    const std::optional<float> back = dialogue::parseTypedNumber(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(dialogue::freeFormat(*back), text);
  }
}

TEST(NumberParser, NextToAPowerOfTenTheTextReadBackMayBeTheLowerOne) {
  // Seven digits step by 1E+22 above 1E+28 and by 1E+21 below it; the float just above
  // 1E+28 prints as 1E+28, whose nearest float lies more than half a lower step below.
  const float above = 1.00000006e28f;
  EXPECT_EQ(dialogue::freeFormat(above), " 1E+28 ");
  const std::optional<float> back = dialogue::parseTypedNumber(" 1E+28 ");
  ASSERT_TRUE(back.has_value());
  EXPECT_LT(*back, 1e28);
  EXPECT_EQ(dialogue::freeFormat(*back), " 9.999999E+27 ");
  const std::optional<float> again = dialogue::parseTypedNumber(dialogue::freeFormat(*back));
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(*again, *back);
}

// The same line read in double precision: correctly rounded to double (not through a float),
// with the double's range.
TEST(NumberParser, DoublePrecisionReadsTheSameLines) {
  struct Case {
    const char* line;
    double value;
  };
  const Case cases[] = {
      {"0.1", 0.1},
      {" 1.0000001 ", 1.0000001},
      {"16777217", 16777217.0},
      {"-2.5D3", -2500.0},
      {"1E300", 1e300},
      {"4.9406564584124654E-324", 4.9406564584124654e-324},
      {"1E-400", 0.0},
      {"", 0.0},
      // A half-way point between two doubles written out with more digits than a float needs
      // is rounded to even; one more nonzero digit far behind rounds it up.
      {"9007199254740993", 9007199254740992.0},
      {"9007199254740993.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
       9007199254740994.0},
  };
  for (const Case& c : cases) {
    const std::optional<double> v = dialogue::parseTypedDouble(c.line);
    ASSERT_TRUE(v.has_value()) << c.line;
    EXPECT_EQ(*v, c.value) << c.line;
  }
  for (const char* refused : {"1E309", "abc", "1,5", "1 2", "inf"}) {
    EXPECT_FALSE(dialogue::parseTypedDouble(refused).has_value()) << refused;
  }
  // Beyond the float range but within the double's.
  EXPECT_FALSE(dialogue::parseTypedNumber("1E39").has_value());
  EXPECT_EQ(dialogue::parseTypedDouble("1E39"), 1e39);
}

TEST(NumberParser, ADecimalCommaIsTold) {
  for (const char* comma : {"2,5", " -1,5E3 ", ",5", "3,"}) EXPECT_TRUE(dialogue::hasDecimalComma(comma)) << comma;
  for (const char* other : {"2.5", "1,2,3", "a,b", "2,5x", ""}) EXPECT_FALSE(dialogue::hasDecimalComma(other)) << other;
}

}  // namespace
