// The graph frame: maps, label pictures, axes, curve forms, scale marks and legend.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "dialogue/picture_format.h"
#include "framebuffer_probe.h"
#include "grafkav/graph_axes.h"
#include "grafkav/graph_curves.h"
#include "grafkav/graph_legend.h"
#include "grafkav/graph_maps.h"
#include "grafkav/label_picture.h"
#include "grafkav/scale_labels.h"
#include "grafkav/scale_marks.h"

namespace grafkav {
namespace {

using grafkav_test::kInk;
using grafkav_test::placed;
using grafkav_test::setRows;
using grafkav_test::setRowsBetween;
using grafkav_test::textRow;

// Calls the map, label and drawing functions one at a time and compares their numbers, pixels and
// text rows with fixed expectations. The drawing tests start from this screen, with ink 4 on paper
// 15, and draw nothing else first, so the ink they find comes from the function under test. Steps
// 0 to 500 lie on columns 50 to 550 and height 0 on row 150; a change to those maps moves most of
// the expected positions below.
platform::Framebuffer blankScreen() {
  platform::Framebuffer fb;
  fb.setDrawColour(kInk);
  fb.setBackgroundColour(grafkav_test::kPaper);
  return fb;
}

// ---------------------------------------------------------------------------------------
// Maps

struct MapCase {
  const char* what;
  float got;
  float expected;
};

// A column is 50 + 500·(x − L)/(U − L) and a row is 150 − H, with H = 120·f/M. Nothing is clamped
// to the frame: zero on [1, 6] gives 50 − 500/5 = −50, left of the screen, and column 560 on [0,
// 500] gives 510, beyond U. Callers have to test for the screen or the range themselves.
TEST(GraphMaps, ValuesAndPixels) {
  const MapCase cases[] = {
      {"P(0)", stepColumn(0), 50},
      {"P(500)", stepColumn(500), 550},
      {"X(0) on [-2.58, 2.58]", stepAbscissa(-2.58f, 2.58f, 0), -2.58f},
      {"X(250) on [-2.58, 2.58]", stepAbscissa(-2.58f, 2.58f, 250), 0.0f},
      {"X(500) on [-2.58, 2.58]", stepAbscissa(-2.58f, 2.58f, 500), 2.58f},
      {"X(100) on [1, 6]", stepAbscissa(1, 6, 100), 2.0f},
      {"H of f = M", heightOf(0.25, 0.25f), 120},
      {"H of f = M/2", heightOf(1.0, 2.0f), 60},
      {"Y(120)", heightRow(120), 30},
      {"Y(0)", heightRow(0), 150},
      {"P(L)", abscissaColumn(1, 6, 1), 50},
      {"P(U)", abscissaColumn(1, 6, 6), 550},
      {"P(2) on [1, 6]", abscissaColumn(1, 6, 2), 150},
      {"P0 on [-2.58, 2.58]", zeroColumn(-2.58f, 2.58f), 300},
      {"P0 on [-1, 3]", zeroColumn(-1, 3), 175},
      {"P0 on [1, 6]", zeroColumn(1, 6), -50},
      {"v at column 80 on [0, 500]", columnAbscissa(0, 500, 80), 30},
      {"v at column 560 on [0, 500]", columnAbscissa(0, 500, 560), 510},
      {"v at column 50", columnAbscissa(-7, 3, 50), -7},
  };
  // The comparison allows four units in the last place, which near 0 is next to nothing: the
  // middle step of the symmetric range has to come out as 0 itself.
  for (const MapCase& c : cases) EXPECT_FLOAT_EQ(c.got, c.expected) << c.what;
}

// ---------------------------------------------------------------------------------------
// Label pictures

struct LabelCase {
  float v;
  const char* picture;
  const char* printed;
};

// Everything below 0.1, negatives and zero included, takes the exponent picture; from there the
// decimals shrink as the value grows, and from 100 there is one place per digit, up to seven. The
// choice looks at the value before rounding: 9.999 is below 10 and gets "#.##", where it rounds to
// 10.00, outgrows the picture and prints with a leading %.
TEST(ChooseLabelPicture, PictureByValueAndHowItPrints) {
  const LabelCase cases[] = {
      {-250.0f, "##.##^^^^", "-2.50E+02"},
      {-3.0f, "##.##^^^^", "-3.00E+00"},
      {0.0f, "##.##^^^^", " 0.00E+00"},
      {0.05f, "##.##^^^^", " 5.00E-02"},
      {0.0999f, "##.##^^^^", " 9.99E-02"},
      {0.1f, "#.##", "0.10"},
      {0.4f, "#.##", "0.40"},
      {9.99f, "#.##", "9.99"},
      {9.999f, "#.##", "%10.00"},
      {10.0f, "##.#", "10.0"},
      {99.9f, "##.#", "99.9"},
      {99.99f, "##.#", "%100.0"},
      {100.0f, "###", "100"},
      {999.0f, "###", "999"},
      {1000.0f, "####", "1000"},
      {10000.0f, "#####", "10000"},
      {123456.0f, "######", "123456"},
      {9999999.0f, "#######", "9999999"},
      // Eight digits and more: more than a single carries, in the exponent picture.
      {1.0e7f, "##.##^^^^", " 1.00E+07"},
      {1.0e20f, "##.##^^^^", " 1.00E+20"},
  };
  for (const LabelCase& c : cases) {
    const std::string picture = chooseLabelPicture(c.v);
    EXPECT_EQ(picture, c.picture) << c.v;
    EXPECT_EQ(dialogue::formatPicture(picture, c.v), c.printed) << c.v;
  }
}

TEST(ChooseLabelPicture, ValuesWithoutSizeGetAPictureThatShowsNoNumber) {
  for (float v : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    const std::string picture = chooseLabelPicture(v);
    EXPECT_EQ(picture, "##.##^^^^");
    // An infinity or NaN may fill its cells with asterisks, but no other character may appear;
    // npos says that none did.
    EXPECT_EQ(dialogue::formatPicture(picture, v).find_first_not_of('*'), std::string::npos);
  }
}

TEST(ChooseLabelPicture, LargestFloatShowsOnlyTheDigitsItCarries) {
  // The largest single is about 3.4028E+38. Its leading blank is the place for the sign, which the
  // exponent picture takes from its first two positions.
  const float v = std::numeric_limits<float>::max();
  EXPECT_EQ(dialogue::formatPicture(chooseLabelPicture(v), v), " 3.40E+38");
}

// The labels of a row of marks: their pictures, or the same number of decimals for all
// where the pictures would show neighbours alike.
TEST(ScaleLabelTexts, PicturesOrDecimalsThatTellNeighboursApart) {
  struct Case {
    std::vector<float> values;
    std::vector<std::string> texts;
  };
  // The decimals are chosen for the row as a whole. Two would still print 999.9958 and 999.9967
  // both as 1000.00, so that row takes three. Near −1E6 the exponent picture shows −1.00E+06
  // throughout; whole numbers need eight cells, while one decimal would need ten and exceed the
  // nine that a label may use.
  const Case cases[] = {
      // Neighbours apart: the pictures themselves.
      {{30, 110, 190}, {"30.0", "110", "190"}},
      {{-2.27f, 0.21f, 1.03f}, {"-2.27E+00", "0.21", "1.03"}},
      // 999.9958 to 1000.0006 all show as 1000 ("%1000" below it): three decimals.
      {{999.9958f, 999.9967f, 999.9977f, 999.9987f, 999.9997f, 1000.0006f},
       {"999.996", "999.997", "999.998", "999.999", "1000.000", "1000.001"}},
      // 0.9934 to 0.9996 in "#.##": three decimals.
      {{0.9934f, 0.9946f, 0.9957f, 0.9968f}, {"0.993", "0.995", "0.996", "0.997"}},
      // No number of decimals that fits nine cells tells these apart: the pictures stay.
      {{-1.00002e-30f, -1.00001e-30f, -1.0e-30f}, {"-1.00E-30", "-1.00E-30", "-1.00E-30"}},
      {{1.0e30f, 1.00001e30f}, {" 1.00E+30", " 1.00E+30"}},
      // Whole numbers tell most of them apart (seven digits are all a single carries).
      {{-1000001.8f, -1000001.0f, -1000000.2f}, {"-1000002", "-1000001", "-1000000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.front());
    // The values are rounded to single first and widened afterwards, so the function sees doubles
    // that carry no more than a single's digits.
    EXPECT_EQ(scaleLabelTexts(std::vector<double>(c.values.begin(), c.values.end())), c.texts);
  }
}

// ---------------------------------------------------------------------------------------
// Axes

TEST(GraphAxes, StandardAxes) {
  platform::Framebuffer fb = blankScreen();
  drawStandardAxes(fb);
  EXPECT_EQ(setRows(fb, 50).front(), 10);
  EXPECT_EQ(setRows(fb, 50).back(), 150);
  // Rows 10 to 150 are 141 rows, so this count proves the line has no gaps, which its two ends
  // alone would not.
  EXPECT_EQ(setRows(fb, 50).size(), 141u);
  EXPECT_EQ(fb.pixel(600, 150), kInk);
  EXPECT_NE(fb.pixel(601, 150), kInk);
  EXPECT_NE(fb.pixel(49, 150), kInk);
}

TEST(GraphAxes, ZeroCentredAxesStandAtTheColumnOfZero) {
  platform::Framebuffer fb = blankScreen();
  drawZeroCentredAxes(fb, -1, 3);
  EXPECT_EQ(setRows(fb, 175).size(), 141u);
  EXPECT_EQ(setRows(fb, 175).front(), 10);
  // Zero lies at 50 + 500·1/4 = 175, so the vertical axis has moved there and column 50 is crossed
  // by the horizontal axis alone.
  EXPECT_EQ(setRows(fb, 50), std::vector<int>{150});
  EXPECT_EQ(fb.pixel(40, 150), kInk);
  EXPECT_NE(fb.pixel(39, 150), kInk);
  EXPECT_EQ(fb.pixel(600, 150), kInk);
}

TEST(GraphAxes, DottedAxisHas36Points) {
  platform::Framebuffer fb = blankScreen();
  drawDottedAxis(fb);
  std::vector<int> expected;
  for (int y = 10; y <= 80; y += 2) expected.push_back(y);
  expected.push_back(150);
  EXPECT_EQ(setRows(fb, 50), expected);
  // Guards the expected list itself: 36 dots from row 10 to row 80 in steps of 2, and the
  // horizontal axis on row 150.
  EXPECT_EQ(expected.size(), 37u);
  EXPECT_EQ(fb.pixel(600, 150), kInk);
}

TEST(GraphAxes, BetaAxesDotTheColumnsOfZeroAndOne) {
  platform::Framebuffer fb = blankScreen();
  drawBetaAxes(fb, 0.01f, 0.99f);  // x = 0 at 44.9, x = 1 at 555.1
  std::vector<int> dots;
  for (int y = 10; y <= 80; y += 2) dots.push_back(y);
  EXPECT_EQ(setRows(fb, 45), dots);
  // The horizontal axis passes column 555 but does not reach back to column 45, so row 150 is
  // added for x = 1 and not for x = 0.
  std::vector<int> dotsAndAxis = dots;
  dotsAndAxis.push_back(150);
  EXPECT_EQ(setRows(fb, 555), dotsAndAxis);
  EXPECT_EQ(setRows(fb, 50), std::vector<int>{150}) << "no vertical axis at column 50";
}

TEST(GraphAxes, BetaAxesDrawNoVerticalsWhenOneIsOffTheScreen) {
  platform::Framebuffer fb = blankScreen();
  drawBetaAxes(fb, 0.01f, 0.5f);  // x = 1 at column 1060
  // x = 0 would stand at 50 − 500·0.01/0.49 = 39.8, on the screen, yet its dots must be missing
  // too. The search stops at row 139 to keep clear of the horizontal axis.
  for (int x = 0; x < platform::Framebuffer::kWidth; ++x) {
    for (int y = 0; y < 140; ++y) ASSERT_NE(fb.pixel(x, y), kInk) << x << "," << y;
  }
  EXPECT_EQ(fb.pixel(50, 150), kInk);
}

// ---------------------------------------------------------------------------------------
// Curve forms, on ranges where X(i) = i

// Heights given per step, 100 elsewhere.
HeightFunction heights(std::map<int, float> special) {
  // The map is captured by value because the returned function outlives the parameter. The cast
  // back to a step number relies on the range 0 to 500; on another range the special heights would
  // land on the wrong steps.
  return [special](float x) {
    const auto it = special.find(static_cast<int>(x));
    return it != special.end() ? it->second : 100.0f;
  };
}

TEST(CurveForms, PointsFormSetsSteps1To500) {
  platform::Framebuffer fb = blankScreen();
  drawPointsCurve(fb, 0, 500, heights({}));
  EXPECT_NE(fb.pixel(50, 50), kInk);
  EXPECT_EQ(fb.pixel(51, 50), kInk);
  EXPECT_EQ(fb.pixel(550, 50), kInk);
  EXPECT_NE(fb.pixel(551, 50), kInk);
  // A height of 100 is row 150 − 100 = 50. One pixel per column is all this form sets, with no
  // line to its neighbours.
  EXPECT_EQ(setRows(fb, 300), std::vector<int>{50});
}

TEST(CurveForms, JoinedFormFromStep0Or1EndsOneStepBeyondU) {
  for (int first : {0, 1}) {
    platform::Framebuffer fb = blankScreen();
    // Step i draws a line from column 50 + i to column 51 + i, so step 500 ends on column 551, one
    // past U. Starting at step 1 leaves column 50 blank.
    drawJoinedCurve(fb, 0, 500, first, heights({}));
    EXPECT_EQ(fb.pixel(50, 50) == kInk, first == 0) << first;
    EXPECT_EQ(fb.pixel(51, 50), kInk);
    EXPECT_EQ(fb.pixel(551, 50), kInk);
    EXPECT_NE(fb.pixel(552, 50), kInk);
  }
}

TEST(CurveForms, JoinedFormLinksNeighbouringHeights) {
  platform::Framebuffer fb = blankScreen();
  drawJoinedCurve(fb, 0, 500, 1, heights({{200, 20}}));
  // Step 199 runs from (249, 50) to (250, 130) and step 200 back up to (251, 50).
  EXPECT_EQ(setRows(fb, 250).front(), 90);
  // Both lines drop or climb 80 rows over a single column, so each changes column about half-way,
  // near row 90. Column 250 therefore holds the lower halves, and the upper halves belong to
  // columns 249 and 251.
  EXPECT_EQ(setRows(fb, 250).back(), 130);
  EXPECT_EQ(setRows(fb, 249).front(), 50);
}

TEST(CurveForms, ClippedFormDrawsAHeightOf140AndLeavesOut140AndAHalf) {
  platform::Framebuffer fb = blankScreen();
  drawClippedJoinedCurve(fb, 0, 500, 0, false, heights({{10, 140.0f}, {20, 140.5f}}));
  EXPECT_EQ(setRows(fb, 60).front(), 10) << "the end at exactly 140 is drawn";
  EXPECT_TRUE(setRows(fb, 70).empty()) << "both steps touching 140.5 are left out";
  // Columns 69 and 71 keep the pixels of steps 18 and 21, which do not touch the excluded height;
  // steps 19 and 20 are the ones dropped.
  EXPECT_EQ(setRows(fb, 69), std::vector<int>{50});
  EXPECT_EQ(setRows(fb, 71), std::vector<int>{50});
}

TEST(CurveForms, ClippedFormWithPointsSetsTheFirstEndBeforeTestingTheSecond) {
  // Step 31 is the telling one: its first end, column 81, has height 100 and its second has 141.
  // Its line is left out either way, and the neighbouring step 30 starts too high to draw
  // anything, so ink in column 81 can come only from the point set before the second end is
  // tested.
  const HeightFunction h = heights({{30, 141}, {32, 141}});
  platform::Framebuffer without = blankScreen();
  drawClippedJoinedCurve(without, 0, 500, 0, false, h);
  platform::Framebuffer with = blankScreen();
  drawClippedJoinedCurve(with, 0, 500, 0, true, h);
  EXPECT_TRUE(setRows(without, 81).empty());
  EXPECT_EQ(setRows(with, 81), std::vector<int>{50});
  EXPECT_EQ(setRows(with, 50), std::vector<int>{50}) << "step 0 sets its point too";
}

TEST(CurveForms, PointPassBelowTopLeavesOutHeightsFrom150) {
  // Heights 149.9 and 150 both land on pixel row 0, so the row cannot tell them apart: the limit
  // has to be applied to the height itself.
  const HeightFunction h = heights({{5, 149.9f}, {6, 150.0f}, {7, 200.0f}});
  platform::Framebuffer belowTop = blankScreen();
  drawPointPass(belowTop, 0, 500, true, h);
  platform::Framebuffer all = blankScreen();
  drawPointPass(all, 0, 500, false, h);
  EXPECT_EQ(setRows(belowTop, 50), std::vector<int>{50}) << "step 0 is part of the pass";
  EXPECT_EQ(setRows(belowTop, 55), std::vector<int>{0});
  EXPECT_TRUE(setRows(belowTop, 56).empty());
  EXPECT_EQ(setRows(all, 56), std::vector<int>{0});
  EXPECT_TRUE(setRows(all, 57).empty()) << "row -50 is off the screen";
}

TEST(CurveForms, HeightsFarOffTheScreenOrWithoutValueDrawNothingThere) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const HeightFunction h = heights({{100, 1e30f}, {101, -1e30f}, {102, inf}, {103, nan}, {104, -inf}});
  platform::Framebuffer fb = blankScreen();
  // The four forms share one screen, so the checks below see their combined ink. Each has to get
  // past heights that no pixel coordinate can hold; converting such a float to an integer is
  // undefined in C++.
  drawJoinedCurve(fb, 0, 500, 0, h);
  drawPointsCurve(fb, 0, 500, h);
  drawPointPass(fb, 0, 500, false, h);
  drawClippedJoinedCurve(fb, 0, 500, 0, true, h);
  // The line from height 100 at step 99 to 1e30 at step 100 leaves through the top.
  EXPECT_EQ(setRows(fb, 149).front(), 0);
  // Columns 200 and 300 are steps 150 and 250, well past the five bad heights: the curve picks up
  // again after them.
  EXPECT_EQ(fb.pixel(200, 50), kInk);
  EXPECT_EQ(fb.pixel(300, 50), kInk);
}

// ---------------------------------------------------------------------------------------
// Scale marks

TEST(ScaleMarks, StandardMarksEvery80PixelsWithTheirAbscissae) {
  platform::Framebuffer fb = blankScreen();
  drawStandardMarks(fb, 0, 500, 0.25f);
  for (int k = 1; k <= 7; ++k) {
    // Text row 12 starts at pixel row 154, so the look stops above it.
    EXPECT_EQ(setRowsBetween(fb, 80 * k, 28, 153), (std::vector<int>{145, 146, 147, 148, 149, 150, 151, 152, 153}))
        << k;
  }
  // On this range the mark at column 80·k stands for 80·k − 50. The seventh is therefore 510, ten
  // beyond U, and still gets its label.
  EXPECT_EQ(textRow(fb, 12),
            placed({{9, "30.0"}, {19, "110"}, {29, "190"}, {39, "270"}, {49, "350"}, {59, "430"}, {69, "510"}}));
  // Looking from row 28 to row 140 keeps clear of the peak label on text row 2, whose cells end at
  // pixel row 27, and of the scale strokes that begin at row 145.
  EXPECT_EQ(setRowsBetween(fb, 45, 28, 140), std::vector<int>{30});
  EXPECT_EQ(setRowsBetween(fb, 55, 28, 140), std::vector<int>{30});
  EXPECT_TRUE(setRowsBetween(fb, 56, 28, 140).empty());
  EXPECT_EQ(textRow(fb, 2), placed({{9, "0.25"}}));
}

TEST(ScaleMarks, StandardLabelsOfNegativeAndSmallValuesUseTheExponentPicture) {
  platform::Framebuffer fb = blankScreen();
  drawStandardMarks(fb, -2.58f, 2.58f, 0.3989423f);
  // Marks lie 80·5.16/500 = 0.8256 apart, starting at −2.58 + 30·0.01032 = −2.2704. The fourth is
  // the first positive one, 0.2064, and there the labels change from the exponent picture to two
  // decimals.
  EXPECT_EQ(textRow(fb, 12), placed({{9, "-2.27E+00"},
                                     {19, "-1.44E+00"},
                                     {29, "-6.19E-01"},
                                     {39, "0.21"},
                                     {49, "1.03"},
                                     {59, "1.86"},
                                     {69, "2.68"}}));
  EXPECT_EQ(textRow(fb, 2), placed({{9, "0.40"}}));
}

TEST(ScaleMarks, StandardMarksShowAPeakOf100OrMoreWithAllItsDigits) {
  platform::Framebuffer fb = blankScreen();
  drawStandardMarks(fb, 0, 1, 1234.0f);
  EXPECT_EQ(textRow(fb, 2), placed({{9, "1234"}}));
}

TEST(ScaleMarks, IntegerMarksOfTheStandardNormalRange) {
  platform::Framebuffer fb = blankScreen();
  drawIntegerMarks(fb, -2.58f, 2.58f, 0.4f);
  // Columns 500·(v + 2.58)/5.16 + 50: 106.2, 203.1, 300, 396.9, 493.8; -3 and 3 lie
  // outside the range.
  for (int x : {106, 203, 300, 397, 494}) EXPECT_EQ(fb.pixel(x, 145), kInk) << x;
  // On this range −3 would fall on column 9 and 3 on column 591. Both are on the screen, so it is
  // the range that rules them out and not the screen edge.
  EXPECT_NE(fb.pixel(9, 145), kInk);
  EXPECT_NE(fb.pixel(591, 145), kInk);
  // Text columns nearest to column/8: 13, 25, 38 (37.5 to even), 50, 62.
  EXPECT_EQ(textRow(fb, 12), placed({{13, "-2"}, {25, "-1"}, {39, "0"}, {51, "1"}, {63, "2"}}));
  // In this form the peak mark stands left of the axis, ending at column 280 while zero is at 300,
  // and its label moves to text column 30.
  EXPECT_EQ(setRowsBetween(fb, 250, 28, 140), std::vector<int>{30});
  EXPECT_EQ(setRowsBetween(fb, 280, 28, 140), std::vector<int>{30});
  EXPECT_TRUE(setRowsBetween(fb, 281, 28, 140).empty());
  EXPECT_EQ(textRow(fb, 2), placed({{30, "0.40"}}));
}

TEST(ScaleMarks, IntegerMarksOfAWideRangeKeepEveryStrokeAndLabelOnlyMinus3Zero3) {
  platform::Framebuffer fb = blankScreen();
  drawIntegerMarks(fb, -31.82f, 31.82f, 0.3183f);
  // Columns 300 + 7.857·v.
  for (int x : {276, 284, 292, 300, 308, 316, 324}) EXPECT_EQ(fb.pixel(x, 155), kInk) << x;
  // Strokes 7.9 pixels apart leave about one text cell each, too little for seven labels. −3 goes
  // to 276.4/8, rounded to 35; 3 goes to 323.6/8, rounded to 40, and its digit shows on 41 because
  // a number that is not negative prints a blank for its sign first.
  EXPECT_EQ(textRow(fb, 12), placed({{35, "-3"}, {39, "0"}, {41, "3"}}));
}

TEST(ScaleMarks, IntegerMarksOfAnEnormousRangeLabelOnlyZero) {
  platform::Framebuffer fb = blankScreen();
  drawIntegerMarks(fb, -3000.0f, 3000.0f, 0.1f);
  // With 500/6000 of a pixel per unit, −3 and 3 round to the same column as 0, so their labels
  // would overprint the zero.
  EXPECT_EQ(textRow(fb, 12), placed({{39, "0"}}));
  EXPECT_EQ(fb.pixel(300, 150), kInk);
}

TEST(ScaleMarks, IntegerMarksOfANarrowRangeLeaveOutWhatLiesOutside) {
  platform::Framebuffer fb = blankScreen();
  // Here 3 would stand at column 605, still on the screen, and −3 at column −5, off it. Neither
  // may leave a label.
  drawIntegerMarks(fb, -2.457261f, 2.457261f, 0.39f);
  EXPECT_EQ(textRow(fb, 12).find('3'), std::string::npos);
  for (const char* digit : {"-2", "-1", "0", "1", "2"}) {
    EXPECT_NE(textRow(fb, 12).find(digit), std::string::npos) << digit;
  }
}

TEST(ScaleMarks, BetaMarksLeaveOutAbscissaeAbove099AndMarkOne) {
  platform::Framebuffer fb = blankScreen();
  drawBetaMarks(fb, 0.01f, 0.99f, 2.5f);
  // The sixth mark is 0.01 + 430·0.00196 = 0.8528; the seventh would be 1.0096, beyond the limit
  // of 0.99.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(fb.pixel(80 * k, 145), kInk) << k;
  EXPECT_NE(fb.pixel(560, 145), kInk) << "0.0096 + 0.99 > 0.99: no seventh mark";
  // x = 1 at column 555.1, text column 69; the vertical-axis mark spans 39.9 to 59.9.
  EXPECT_EQ(fb.pixel(555, 145), kInk);
  EXPECT_EQ(
      textRow(fb, 12),
      placed({{9, " 6.88E-02"}, {19, "0.23"}, {29, "0.38"}, {39, "0.54"}, {49, "0.70"}, {59, "0.85"}, {70, "1"}}));
  // The peak mark begins five pixels left of the column of x = 0, at 44.9 − 5 = 39.9, and runs 20
  // pixels, which round to columns 40 and 60.
  EXPECT_EQ(fb.pixel(40, 30), kInk);
  EXPECT_EQ(fb.pixel(60, 30), kInk);
  EXPECT_NE(fb.pixel(39, 30), kInk);
  EXPECT_NE(fb.pixel(61, 30), kInk);
  EXPECT_EQ(textRow(fb, 2), placed({{4, "2.50"}}));
}

TEST(ScaleMarks, BetaMarkOneMissingWhenOneIsOffTheScreen) {
  platform::Framebuffer fb = blankScreen();
  drawBetaMarks(fb, 0.01f, 0.5f, 1.0f);
  // The search cannot hit another label by chance: the first is 3.94E-02 and the others, up to
  // 0.51, start with 0.
  EXPECT_EQ(textRow(fb, 12).find(" 1"), std::string::npos);
  // The column of x = 0 is 39.8: the vertical-axis mark starts 5 pixels left of it.
  EXPECT_EQ(fb.pixel(35, 30), kInk);
}

TEST(ScaleMarks, BetaVerticalMarkAt45WhenZeroLiesFarLeft) {
  platform::Framebuffer fb = blankScreen();
  drawBetaMarks(fb, 0.4f, 0.6f, 1.0f);  // x = 0 at column -950
  // Five pixels left of column −950 would be off the screen, so the mark falls back to a start at
  // column 45 and keeps its length of 20.
  EXPECT_EQ(setRowsBetween(fb, 45, 28, 140), std::vector<int>{30});
  EXPECT_EQ(setRowsBetween(fb, 65, 28, 140), std::vector<int>{30});
  EXPECT_TRUE(setRowsBetween(fb, 66, 28, 140).empty());
}

TEST(ScaleMarks, BetaLabelOneInTheLastColumnWouldWrapAndIsLeftOut) {
  platform::Framebuffer fb = blankScreen();
  drawBetaMarks(fb, 0.0f, 0.85f, 1.0f);  // x = 1 at column 638.2, text column 80
  // The stroke stays although its label goes. Column 638.2 gives text column 80, where the sign
  // blank would take the last cell and push the digit 1 onto row 13.
  EXPECT_EQ(fb.pixel(638, 150), kInk);
  EXPECT_EQ(fb.textAt(12, 80), U' ');
  EXPECT_EQ(fb.textAt(13, 1), U' ');
}

// ---------------------------------------------------------------------------------------
// Legend

TEST(GraphLegend, NameParametersAndTwoItemsOnRows15To17) {
  // The parameters in the order asked, ß before Θ, each with the value it fills.
  static constexpr std::array<PlotterParameter, 2> parameters = {{
      {.fills = &catalogue::kScaleBeta, .legend = "ß = "},
      {.fills = &catalogue::kGumbelMode, .legend = "  Θ = "},
  }};
  const DensityEntry entry{.code = 11, .parameters = parameters, .look = {.name = "Distribucion de prueba"}};
  Graph g;
  // The slots hold Θ first and ß second, the reverse of the order asked. The legend has to follow
  // each parameter's fills member; reading the slots in sequence would print ß as -.5.
  g.values = {-0.5f, 2.0f};
  // The two items take different paths. The negative −9.2 goes through the label picture and comes
  // out in exponent form, while freeFormatDigits makes 3.05 print in free format, where its sign
  // blank follows the blank in the closing text and gives two.
  g.addItem({.probability = 0.01f, .closing = ") = ", .value = -9.2f});
  g.addItem({.probability = 0.99f, .closing = ")= ", .value = 3.05, .freeFormatDigits = 3});
  platform::Framebuffer fb = blankScreen();
  drawLegend(fb, entry, g);
  EXPECT_EQ(textRow(fb, 15), placed({{10, "Distribucion de prueba"}}));
  EXPECT_EQ(textRow(fb, 16), placed({{10, "ß =  2   Θ = -.5"}}));
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .01 ) = -9.20E+00   X( .99 )=  3.05"}}));
  // The cursor is left on the row below the legend, so text printed next does not overwrite it.
  EXPECT_EQ(fb.cursorRow(), 18);
}

}  // namespace
}  // namespace grafkav
