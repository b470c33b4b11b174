/*
 * Checks how formatPicture lays a number out in a field described by "#", "." and "^^^^". Most
 * tests are tables of picture, value and exact text that run through expectAll, grouped by
 * rounding, sign, overflow, exponent form and non-finite values. The last test instead sweeps many
 * pictures and magnitudes, parses each printed field with readBack and checks its width and
 * rounding error, so it needs no expected texts.
 */
#include "dialogue/picture_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

struct PictureCase {
  const char* picture;
  double value;
  std::string expected;
};

// The whole text is compared, so leading blanks, the sign and a "%" count as much as the digits.
void expectAll(const std::vector<PictureCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(dialogue::formatPicture(c.picture, c.value), c.expected)
        << "picture \"" << c.picture << "\" value " << c.value;
  }
}

// The minus uses up a position before the point. With one position, -0.5 loses its leading 0 and
// prints "-.5000"; with two, it prints "-0.50000".
TEST(PictureFormat, FixedPictures) {
  expectAll({
      {"#.####", 0.5, "0.5000"},
      {"#.####", 1.0, "1.0000"},
      {"#.####", -0.5, "-.5000"},
      {"#.####", 0.12344, "0.1234"},
      {"#.####", 0.99996, "1.0000"},
      {"##.#####", 0.5, " 0.50000"},
      {"##.#####", -0.5, "-0.50000"},
      {"##.#####", 12.5, "12.50000"},
      {"##.#####", -1.25, "-1.25000"},
      {"##.#####", 0.0, " 0.00000"},
      {"##.##", 0.05, " 0.05"},
      {"##.###", 0.125f, " 0.125"},
      {"####.###", 100.0, " 100.000"},
      {"###.##", -3.0, " -3.00"},
      {"##.#", -0.5, "-0.5"},
      {"#.#####", 0.123456, "0.12346"},
      // a point without decimals, and no point at all
      {"##.", 5.5, " 6."},
      {"##", 5.0, " 5"},
      // no position before the point: no room for a 0
      {".##", 0.5, ".50"},
  });
}

// Ties go away from zero, not to the even digit: 2.5 in "###" gives 3, where rounding to even
// would give 2. Only the exact binary value decides what is a tie.
TEST(PictureFormat, RoundingIsHalfAwayOnTheExactValue) {
  expectAll({
      {"#.##", 0.125, "0.13"},   // an exact tie goes up
      {"#.##", -0.125, "-.13"},  // and down for a negative value
      {"##.#", 5.25, " 5.3"},
      {"##.#", -5.25, "-5.3"},
      {"#.##", 2.675, "2.67"},  // the double nearest 2.675 lies just below it
      {"#.##", 0.005, "0.01"},  // the double nearest 0.005 lies just above it
      {"###", 0.5, "  1"},
      {"###", 2.5, "  3"},
  });
}

// The sign is settled after rounding. -0.004999 rounds to 0.00, so the minus goes and its position
// is free for the leading 0.
TEST(PictureFormat, ValuesThatRoundToZeroHaveNoMinus) {
  expectAll({
      {"#.##", -0.001, "0.00"},
      {"#.##", -0.004999, "0.00"},
      {"##.#", -0.04, " 0.0"},
      {"###", -0.4, "  0"},
      {"#.####", -0.0, "0.0000"},
      {"##.##^^^^", -0.0, " 0.00E+00"},
      // just past the tie the minus is back
      {"#.##", -0.005, "-.01"},
  });
}

TEST(PictureFormat, LabelPictures) {
  expectAll({
      {"#.##", 0.4, "0.40"},
      {"#.##", 0.1, "0.10"},
      {"#.##", 9.994, "9.99"},
      {"#.##", 9.999, "%10.00"},
      {"##.#", 12.34, "12.3"},
      {"##.#", 10.0, "10.0"},
      {"##.#", 99.96, "%100.0"},
      {"###", 120.0, "120"},
      {"###", 999.4, "999"},
      {"###", 999.5, "%1000"},
      {"###", 5.0, "  5"},
      {"###", 0.4, "  0"},
      {"###", -7.0, " -7"},
      {"####", 1234.5, "1235"},
      {"#", 7.0, "7"},
      {"#", 10.0, "%10"},
      {"##.##^^^^", 0.05, " 5.00E-02"},
      {"##.##^^^^", -0.05, "-5.00E-02"},
      {"##.##^^^^", 0.0, " 0.00E+00"},
      {"##.##^^^^", 0.099, " 9.90E-02"},
      {"##.##^^^^", -3.0, "-3.00E+00"},
  });
}

// A minus counts as a needed position, so -1.5 overflows "#.##" although 1.5 would fit. The
// decimals of the picture are kept. 12345 needs five positions where "#.##" has one, which is
// exactly the four extra still printed in fixed form.
TEST(PictureFormat, OverflowWidensWithPercent) {
  expectAll({
      {"#.####", 12.5, "%12.5000"},
      {"#.####", -12.5, "%-12.5000"},
      {"##.#####", -12.5, "%-12.50000"},
      {"#.##", -1.5, "%-1.50"},
      {".##", -0.5, "%-.50"},
      {".##", 1.5, "%1.50"},
      // up to four extra positions stay fixed
      {"#.##", 12345.0, "%12345.00"},
      {"#.##", -1234.0, "%-1234.00"},
      {"####.###", 1e7, "%10000000.000"},
      {"##.#", -12.5, "%-12.5"},
  });
}

// 123456 needs five positions more than "#.##" has, so it changes form. In "####.###" the sign
// position is one of the four, which leaves three digits: 1e8 prints as 100.000E+06. Rounding can
// still carry: 999999.5 has the mantissa 9.999995, which becomes 1.00E+06.
TEST(PictureFormat, OverflowBeyondFourPositionsUsesTheExponentForm) {
  expectAll({
      // the picture's digits and decimals as an exponent picture, one position for the sign
      {"#.##", 123456.0, "% 1.23E+05"},
      {"#.##", -12345.0, "%-1.23E+04"},
      {"##.##", -1e8, "%-1.00E+08"},
      {"####.###", 1e8, "% 100.000E+06"},
      {"###", 1e8, "% 10E+07"},
      {"#.####", 1e300, "% 1.0000E+300"},
      {"#.##", 999999.5, "% 1.00E+06"},
  });
}

// One position before the point is kept for the sign and the others hold digits, with the exponent
// adjusted to match. So 0.05 prints as 50.00E-03 in "###.##^^^^" and as .50E-01 in "#.##^^^^",
// where no digit position is left. A three-digit exponent is one character too long for the field
// and brings the "%".
TEST(PictureFormat, ExponentPictures) {
  expectAll({
      {"##.##^^^^", 123456.0, " 1.23E+05"},
      {"##.##^^^^", 1.0, " 1.00E+00"},
      {"##.##^^^^", 1.125, " 1.13E+00"},   // exact tie, away from zero
      {"##.##^^^^", 9.9951, " 1.00E+01"},  // carry into the exponent
      {"##.##^^^^", -0.00012345, "-1.23E-04"},
      {"##.##^^^^", static_cast<double>(std::numeric_limits<float>::denorm_min()), " 1.40E-45"},
      {"##.##^^^^", static_cast<double>(std::numeric_limits<float>::max()), " 3.40E+38"},
      {"###.##^^^^", 0.05, " 50.00E-03"},
      {"###.##^^^^", 0.0, "  0.00E+00"},
      {"#.##^^^^", 0.05, " .50E-01"},
      {"#.##^^^^", -0.05, "-.50E-01"},
      {"##^^^^", 0.05, " 5E-02"},
      {"##.^^^^", 0.05, " 5.E-02"},
      {".##^^^^", 0.05, ".50E-01"},
      // what the field cannot hold is added behind a "%"
      {".##^^^^", -0.05, "%-.50E-01"},
      {"##.##^^^^", 1e-300, "% 1.00E-300"},
      {"##.##^^^^", -1e300, "%-1.00E+300"},
      {"#^^^^", 5.0, "% 5E+00"},
  });
}

// Each character of the picture becomes a star, the point and carets included, and the sign of an
// infinity is not shown.
TEST(PictureFormat, NonFiniteFillsThePictureWithStars) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  expectAll({
      {"#.####", inf, "******"},
      {"#.####", -inf, "******"},
      {"##.##^^^^", nan, "*********"},
      {"###", nan, "***"},
  });
}

// Reads a printed field back and gives the unit of its last printed digit.
struct ReadBack {
  double value;
  // For " 5.00E-02" this is 1E-04: two decimals at exponent -2.
  double lastUnit;
};

// The "%" has to go first, since strtod would stop at it and return 0; leading blanks it skips by
// itself. Without an "E" the whole text is the mantissa and the power is 0.
ReadBack readBack(std::string text) {
  if (!text.empty() && text[0] == '%') text.erase(0, 1);
  const double value = std::strtod(text.c_str(), nullptr);
  const std::size_t e = text.find('E');
  const std::string mantissa = text.substr(0, e);
  const std::size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int power = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  return {value, std::pow(10.0, power - decimals)};
}

TEST(PictureFormat, EveryFieldHasThePictureWidthAndShowsTheRoundedValue) {
  const std::vector<std::string> pictures = {"#.####", "#.#####", "##.#####", "##.##",      "##.###",    "#.##",
                                             "##.#",   "###",     "####.###", "###.######", "##.##^^^^", "###.##^^^^"};
  // Values such as 4.99999 and 9.99951 lie just below a round number, so rounding often carries
  // into the next digit or position.
  const std::vector<double> mantissas = {1.0, 1.25, 2.5, 3.14159265, 4.99999, 5.0, 6.02, 9.4999, 9.99951};
  for (const std::string& picture : pictures) {
    // This range takes "#.##" from values that print as 0.00, through the widened fixed form, to
    // the exponent form.
    for (int power = -12; power <= 12; ++power) {
      for (const double m : mantissas) {
        for (const double sign : {1.0, -1.0}) {
          const double v = sign * m * std::pow(10.0, power);
          const std::string out = dialogue::formatPicture(picture, v);
          SCOPED_TRACE("picture \"" + picture + "\" value " + std::to_string(v) + " -> \"" + out + "\"");
          ASSERT_FALSE(out.empty());
          // A field marked "%" may be wider than its picture, so only its value is checked below.
          if (out[0] != '%') {
            EXPECT_EQ(out.size(), picture.size());
          }
          const ReadBack back = readBack(out);
          // half a unit of the last printed digit, plus the error of reading it back
          const double slack = 1e-9 * back.lastUnit + 1e-15 * std::fabs(v);
          // Correct rounding is off by at most half the last printed unit. 2.5 in "###" prints 3
          // and lies right on that limit, so the comparison has to allow equality.
          EXPECT_LE(std::fabs(back.value - v), 0.5 * back.lastUnit + slack);
        }
      }
    }
  }
}

}  // namespace
