// The numbers of the function tables: 7 significant digits, fixed form where it shows them all,
// exponent form where it would hide them.

#include "tabkav/table_number.h"

#include <gtest/gtest.h>

namespace tabkav {
namespace {

TEST(TableNumber, SevenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {0.5, "0.5000000"},
      {1.0, "1.000000"},
      {0.99999999, "1.000000"},  // rounds up to the next decade
      {0.0012345678, "0.001234568"},
      {0.001, "0.001000000"},
      {0.00099999996, "0.001000000"},  // rounds into fixed form
      {0.00099999, "9.999900E-04"},
      {123.45678, "123.4568"},
      {-12.5, "-12.50000"},
      {1234567.4, "1234567"},
      {9999999.4, "9999999"},
      {9999999.6, "1.000000E+07"},
      {12345678.0, "1.234568E+07"},
      {4.8368330199871618e-283, "4.836833E-283"},
      {-1.3383022576488537e-04, "-1.338302E-04"},
      {1e300, "1.000000E+300"},
      {4.9406564584124654e-324, "4.940656E-324"},  // the smallest double of all
  };
  for (const Case& c : cases) EXPECT_EQ(tableNumber(c.value), c.text) << c.value;
}

// A table value as printed: a number exactly as tableNumber prints it; beyond the doubles from
// its logarithm (mpmath 1.3.0: Γ(1001) = 4.023872601E+2567, Γ(201) = 7.886578674E+374,
// Γ(2001) = 3.316275092E+5735, e^722 = 3.635933522E+313); below the normal doubles the bound;
// none as the text given.
TEST(TableNumber, ValuesInEveryForm) {
  struct Case {
    doublelib::Value value;
    const char* text;
  };
  const Case cases[] = {
      {0.5, "0.5000000"},
      {0.0, "0"},
      {-1.3383022576488537e-04, "-1.338302E-04"},
      {1e300, "1.000000E+300"},
      {doublelib::Value::fromLogarithm(5912.1281784881633), "4.023873E+2567"},  // ln Γ(1001)
      {doublelib::Value::fromLogarithm(863.23198719240547), "7.886579E+374"},   // ln Γ(201)
      {doublelib::Value::fromLogarithm(13206.524350513807), "3.316275E+5735"},  // ln Γ(2001)
      {doublelib::Value::fromLogarithm(722.0), "3.635934E+313"},
      // A logarithm so large that its own rounding reaches the seventh digit: fewer digits.
      {doublelib::Value::fromLogarithm(2.3025850929940457e9), "1.0000E+1000000000"},
      // One so large that not even its leading digit is known: none.
      {doublelib::Value::fromLogarithm(5e39), "sin valor"},
      {doublelib::Value::belowNormal(4.9406564584124654e-324), "< 2.2E-308"},
      {doublelib::Value(), "sin valor"},
  };
  for (const Case& c : cases) EXPECT_EQ(tableText(c.value, "sin valor"), c.text) << c.text;
}

}  // namespace
}  // namespace tabkav
