/*
 * Pins the exact decimal expansion of doubles and the two ways of rounding it, with tables of
 * cases. A number is held as digits read after a decimal point, times ten to the exponent, so "12"
 * with exponent 3 is .12 x 1000 = 120. The digits have no zeros at either end, and zero is the
 * empty string with exponent 0. The rounding tests write their inputs in this form by hand, so
 * they do not depend on the expansion.
 */
#include "dialogue/decimal_digits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>
#include <vector>

namespace {

struct ExactCase {
  double value;
  std::string digits;
  int exponent;
};

// The digits are those of the stored binary value, not of the literal: 0.1 expands to 55 digits,
// and 1e23 starts with nines because the nearest double lies just below it.
TEST(DecimalDigits, ExactExpansionOfBinaryValues) {
  const std::vector<ExactCase> cases = {
      {0.5, "5", 0},
      {-0.5, "5", 0},  // the magnitude
      {1.0, "1", 1},
      {120.0, "12", 3},
      {0.1, "1000000000000000055511151231257827021181583404541015625", 0},
      {static_cast<double>(0.05f), "500000007450580596923828125", -1},
      {1e23, "99999999999999991611392", 23},
      {0.0, "", 0},
      {-0.0, "", 0},
  };
  for (const auto& c : cases) {
    const dialogue::DecimalDigits d = dialogue::exactDecimal(c.value);
    EXPECT_EQ(d.digits, c.digits) << "value " << c.value;
    EXPECT_EQ(d.exponent, c.exponent) << "value " << c.value;
  }
}

// The exponent places the point: 309 digits with exponent 309 make a whole number, while -323 puts
// the first digit of the smallest denormal at the 324th decimal place.
TEST(DecimalDigits, ExtremesOfTheDoubleRange) {
  const dialogue::DecimalDigits largest = dialogue::exactDecimal(DBL_MAX);
  EXPECT_EQ(largest.exponent, 309);
  // Stops the test on a wrong length, since substr below throws when its start lies past the end.
  ASSERT_EQ(largest.digits.size(), 309u);  // a whole number ending in ...4858368
  EXPECT_EQ(largest.digits.substr(0, 17), "17976931348623157");
  EXPECT_EQ(largest.digits.substr(309 - 7), "4858368");

  const dialogue::DecimalDigits smallest = dialogue::exactDecimal(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(smallest.exponent, -323);
  EXPECT_EQ(smallest.digits.size(), 751u);
  EXPECT_EQ(smallest.digits.substr(0, 18), "494065645841246544");
  EXPECT_EQ(smallest.digits.substr(751 - 20), "19718265533447265625");
}

TEST(DecimalDigits, NonFiniteGivesZero) {
  EXPECT_TRUE(dialogue::exactDecimal(std::numeric_limits<double>::infinity()).digits.empty());
  EXPECT_TRUE(dialogue::exactDecimal(std::numeric_limits<double>::quiet_NaN()).digits.empty());
}

// The rounding tests share this type: places counts significant digits in the first and digits
// after the point in the second.
struct RoundCase {
  dialogue::DecimalDigits in;
  int places;
  std::string digits;
  int exponent;
};

// A carry through all the kept digits raises the exponent: 9.95 to two digits becomes 10, stored
// as "1" with exponent 2.
TEST(DecimalDigits, RoundingToSignificantDigitsIsHalfUp) {
  const std::vector<RoundCase> cases = {
      {{"125", 0}, 2, "13", 0},                            // .125 -> .13 (a tie goes up)
      {{"124", 0}, 2, "12", 0},  {{"995", 1}, 2, "1", 2},  // 9.95 -> 10
      {{"9999", 0}, 3, "1", 1},                            // .9999 -> 1
      {{"1204", 3}, 3, "12", 3},                           // 120.4 -> 120, trailing zero dropped
      {{"15", 0}, 0, "", 0},                               // nothing kept: .15 rounds to 0, .5 and above to 1
      {{"5", 0}, 0, "1", 1},     {{"45", 0}, 0, "", 0},
      {{"5", 0}, -1, "", 0},     {{"12", 0}, 5, "12", 0},  // already short enough
      {{"", 0}, 3, "", 0},
  };
  for (const auto& c : cases) {
    const dialogue::DecimalDigits r = dialogue::roundToSignificant(c.in, c.places);
    EXPECT_EQ(r.digits, c.digits) << c.in.digits << " e" << c.in.exponent << " to " << c.places;
    EXPECT_EQ(r.exponent, c.exponent) << c.in.digits << " e" << c.in.exponent << " to " << c.places;
  }
}

// The digits that survive number places plus exponent. For .005, "5" with exponent -2, two places
// keep none, yet the 5 still rounds up to .01.
TEST(DecimalDigits, RoundingToDecimalPlacesIsHalfUp) {
  const std::vector<RoundCase> cases = {
      {{"125", 0}, 2, "13", 0},                                     // .125 -> .13
      {{"9999", 1}, 2, "1", 2},                                     // 9.999 -> 10.00
      {{"5", -2}, 2, "1", -1},                                      // .005 -> .01
      {{"4999", -2}, 2, "", 0},                                     // .004999 -> 0
      {{"4", -5}, 2, "", 0},                                        // far below half a unit
      {{"25", 1}, 0, "3", 1},                                       // 2.5 -> 3
      {{"12345", 5}, 0, "12345", 5}, {{"12345", 3}, 1, "1235", 3},  // 123.45 -> 123.5
  };
  for (const auto& c : cases) {
    const dialogue::DecimalDigits r = dialogue::roundToDecimals(c.in, c.places);
    EXPECT_EQ(r.digits, c.digits) << c.in.digits << " e" << c.in.exponent << " to " << c.places;
    EXPECT_EQ(r.exponent, c.exponent) << c.in.digits << " e" << c.in.exponent << " to " << c.places;
  }
}

}  // namespace
