// The digits that identify a double held from what was typed.

#include "dialogue/shortest_text.h"

#include <gtest/gtest.h>

namespace dialogue {
namespace {

TEST(ShortestText, TheFewestDigitsThatReadBack) {
  struct Case {
    double v;
    const char* text;
    // Decimals of the value written out without an exponent, even where the text has one: 2.5E-07
    // is 0.00000025, so 8, while 1E+15 has 0.
    int decimals;
  };
  // 16777217 is 2^24 + 1, which a float would round to 16777216; negative zero loses its sign; 0.1
  // + 0.2 is not the double nearest 0.3, so it needs 17 digits.
  const Case cases[] = {
      {0.3, "0.3", 1},
      {1.0000001, "1.0000001", 7},
      {16777217.0, "16777217", 0},
      {-2.5, "-2.5", 1},
      {0.0, "0", 0},
      {-0.0, "0", 0},
      {1e10, "10000000000", 0},
      {1e15, "1E+15", 0},
      {1e20, "1E+20", 0},
      {0.00001, "0.00001", 5},
      {2.5e-7, "2.5E-07", 8},
      {0.1 + 0.2, "0.30000000000000004", 17},
      {1e-320, "1E-320", 320},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shortestText(c.v), c.text) << c.text;
    EXPECT_EQ(shortestDecimals(c.v), c.decimals) << c.text;
  }
}

}  // namespace
}  // namespace dialogue
