/*
 * Checks that a float is written with just enough digits to read back as the same float.
 */
#include "dialogue/float_digits_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dialogue {
namespace {

TEST(FloatDigitsText, ShortestTextThatGivesTheFloatBack) {
  struct Case {
    float v;
    const char* text;
  };
  // Seven digits would not do below 1: .9999999 reads back as a lower float.
  const Case cases[] = {
      {1.0f, "1"},
      {0.5f, ".5"},
      {std::nextafter(1.0f, 0.0f), ".99999994"},
      {std::nextafter(0.5f, 1.0f), ".50000006"},
      {3.67206e-07f, "3.67206E-07"},
      {-0.25f, "-.25"},
  };
  for (const Case& c : cases) EXPECT_EQ(floatDigitsText(c.v), c.text) << c.v;
}

}  // namespace
}  // namespace dialogue
