// The graphics screen model: points, colours, clearing, text cells and equality.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "graphics/bitmap_font.h"
#include "graphics/framebuffer.h"

namespace {

using platform::Framebuffer;

// Coordinates that no pixel can hold. The rounding test expects setPoint to draw nothing for a NaN
// or for an infinity of either sign.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The common starting state: a blank screen with drawing colour 4 on background 15. The two must
// differ, because the checks find drawn pixels by comparing them with the background.
Framebuffer graphScreen() {
  Framebuffer fb;
  fb.clear();
  fb.setDrawColour(4);
  fb.setBackgroundColour(15);
  return fb;
}

// Works by comparing each pixel with the current background colour, so a pixel drawn in that same
// colour is not reported. The result runs row by row, left to right within a row.
std::vector<std::pair<int, int>> pixelsNotBackground(const Framebuffer& fb) {
  std::vector<std::pair<int, int>> pixels;
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    for (int x = 0; x < Framebuffer::kWidth; ++x) {
      if (fb.pixel(x, y) != fb.backgroundColour()) {
        pixels.push_back({x, y});
      }
    }
  }
  return pixels;
}

// Halves go to the even neighbour: 0.5 becomes 0, 1.5 becomes 2, 2.5 becomes 2 and 3.5 becomes 4.
// Range is judged after rounding, so 639.4999 still lands in column 639 while 639.5 becomes 640. A
// point off the screen is dropped, not moved to the nearest edge.
TEST(FramebufferPoints, CoordinatesRoundToNearestWithHalvesToEven) {
  struct Case {
    double x, y;
    std::optional<std::pair<int, int>> pixel;
  };
  const std::vector<Case> cases = {
      {0.5, 2.5, std::pair{0, 2}},
      {1.5, 3.5, std::pair{2, 4}},
      {2.4999, 7.5001, std::pair{2, 8}},
      {-0.5, -0.5, std::pair{0, 0}},  // rounds to -0, which is column 0
      {638.5, 348.5, std::pair{638, 348}},
      {639.4999, 349.49, std::pair{639, 349}},
      {639.5, 10, std::nullopt},  // 640
      {10, 349.5, std::nullopt},  // 350
      {-0.51, 10, std::nullopt},
      {10, -0.6, std::nullopt},
      {kNaN, 10, std::nullopt},
      {10, kNaN, std::nullopt},
      {kInf, 10, std::nullopt},
      {10, -kInf, std::nullopt},
      {1e300, 10, std::nullopt},
      {-1e300, -1e300, std::nullopt},
      {static_cast<double>(static_cast<float>(300.5f)), 100.5f, std::pair{300, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    // A fresh screen for each case, so that a point left by an earlier case cannot be counted
    // here.
    Framebuffer fb = graphScreen();
    fb.setPoint(c.x, c.y);
    const auto drawn = pixelsNotBackground(fb);
    if (c.pixel) {
      // Must be an ASSERT: it ends the test before drawn[0] is read from an empty vector.
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_EQ(drawn[0], *c.pixel);
      EXPECT_EQ(fb.pixel(c.pixel->first, c.pixel->second), 4);
    } else {
      EXPECT_TRUE(drawn.empty());
    }
  }
}

// Pixel (0, 0) is never drawn, so it follows each background change, from 1 to 15. Drawn pixels
// keep their own colour: (5, 6) stays 4 when the background turns 2, while its blank neighbour (6,
// 6) turns 2 as well.
TEST(FramebufferColours, BlankPixelsShowTheBackgroundSetAfterTheClear) {
  Framebuffer fb;
  fb.setBackgroundColour(1);
  fb.clear();
  fb.setPoint(3, 4);  // drawing colour 15 by default
  EXPECT_EQ(fb.pixel(0, 0), 1);
  fb.setBackgroundColour(15);
  fb.setDrawColour(4);
  fb.setPoint(5, 6);
  EXPECT_EQ(fb.pixel(0, 0), 15);
  EXPECT_EQ(fb.pixel(639, 349), 15);
  EXPECT_EQ(fb.pixel(3, 4), 15);  // drawn in white before, stays white
  EXPECT_EQ(fb.pixel(5, 6), 4);
  fb.setBackgroundColour(2);
  EXPECT_EQ(fb.pixel(5, 6), 4);
  EXPECT_EQ(fb.pixel(6, 6), 2);
}

TEST(FramebufferColours, NumbersOutsideThePaletteLeaveTheColourAlone) {
  Framebuffer fb = graphScreen();
  // Palette numbers run from 0 to 15, so -1 and 16 are the nearest wrong ones on either side. A
  // refused number leaves the earlier 4 and 15 in place; it is neither wrapped nor clamped.
  for (int bad : {-1, 16, 255, 1000}) {
    fb.setDrawColour(bad);
    fb.setBackgroundColour(bad);
    EXPECT_EQ(fb.drawColour(), 4);
    EXPECT_EQ(fb.backgroundColour(), 15);
  }
  // Zero is a valid colour and must not be treated as "not set".
  fb.setDrawColour(0);
  EXPECT_EQ(fb.drawColour(), 0);
}

TEST(FramebufferClear, BlanksPixelsForgetsTextAndHomesTheCursor) {
  Framebuffer fb = graphScreen();
  fb.line(0, 0, 639, 349);
  fb.locate(15, 10);
  fb.print("Distribucion");
  // Shows that the text was remembered before the clear; without this, the blank read afterwards
  // would prove nothing.
  ASSERT_EQ(fb.textAt(15, 10), U'D');
  fb.clear();
  EXPECT_TRUE(pixelsNotBackground(fb).empty());
  EXPECT_EQ(fb.textAt(15, 10), U' ');
  EXPECT_EQ(fb.cursorRow(), 1);
  EXPECT_EQ(fb.cursorCol(), 1);
  // The clear removes pixels and text but keeps the background colour that was chosen earlier.
  EXPECT_EQ(fb.pixel(0, 0), 15);
}

TEST(FramebufferPixels, OutsideTheScreenReadsAsMinusOne) {
  const Framebuffer fb = graphScreen();
  // One step beyond each of the four edges. The answer -1 is not a palette number, so callers can
  // tell it from a real colour.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {640, 0}, {0, 350}}) {
    EXPECT_EQ(fb.pixel(x, y), -1);
  }
  EXPECT_EQ(fb.pixel(639, 349), 15);
}

// The glyph of ch, drawn at text row r and column c, covers pixel rows 14(r-1) to 14r-1 and
// pixel columns 8(c-1) to 8c-1: check every pixel of that cell and that nothing else changed.
void expectGlyphAt(const Framebuffer& fb, char32_t ch, int row, int col) {
  const platform::Glyph& glyph = platform::glyphFor(ch);
  // Text positions count from 1 and pixels from 0. Row 2, column 9 gives left 64 and top 14.
  const int left = 8 * (col - 1);
  const int top = 14 * (row - 1);
  for (int gy = 0; gy < 14; ++gy) {
    for (int gx = 0; gx < 8; ++gx) {
      // Unset glyph pixels are expected to show the background, so this helper suits only text
      // printed on a blank cell, with both colours unchanged since the print.
      const int expected = platform::glyphPixel(glyph, gy, gx) ? fb.drawColour() : fb.backgroundColour();
      ASSERT_EQ(fb.pixel(left + gx, top + gy), expected) << "row " << gy << " column " << gx;
    }
  }
}

TEST(FramebufferText, CharactersLandInTheirCells) {
  struct Case {
    int row, col;
    const char* text;
    char32_t ch;
  };
  // Includes the first and last cells of the grid, (1, 1) and (25, 80), where an offset mistake
  // would leave the screen. The letters outside ASCII take two bytes in UTF-8 but must fill a
  // single cell.
  const std::vector<Case> cases = {
      {1, 1, "A", U'A'},   {2, 9, "0", U'0'},   {12, 69, "%", U'%'}, {15, 10, "D", U'D'},
      {25, 80, "9", U'9'}, {17, 10, "X", U'X'}, {16, 33, "σ", U'σ'}, {16, 10, "µ", U'µ'},
      {16, 40, "Θ", U'Θ'}, {16, 50, "τ", U'τ'}, {3, 3, "ß", U'ß'},   {4, 4, "í", U'í'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.row) + "," + std::to_string(c.col));
    Framebuffer fb = graphScreen();
    fb.locate(c.row, c.col);
    fb.print(c.text);
    expectGlyphAt(fb, c.ch, c.row, c.col);
    EXPECT_EQ(fb.textAt(c.row, c.col), c.ch);
    EXPECT_EQ(fb.textColourAt(c.row, c.col), 4);
    // Nothing outside the cell was touched.
    for (const auto& [x, y] : pixelsNotBackground(fb)) {
      // Integer division turns a pixel back into its cell: x from 64 to 71 gives 8, which is
      // column 9 less one.
      EXPECT_TRUE(x / 8 == c.col - 1 && y / 14 == c.row - 1) << x << "," << y;
    }
  }
}

// The cell is first filled with colour 2 and then printed over in colour 4. Pixels the glyph
// leaves unset must still be 2, so printing does not erase what lies behind the text.
TEST(FramebufferText, OnlyTheGlyphsSetPixelsAreDrawn) {
  Framebuffer fb = graphScreen();
  fb.setDrawColour(2);
  for (int y = 14; y < 28; ++y) {
    fb.line(8, y, 15, y);  // fill the cell at row 2, column 2
  }
  fb.setDrawColour(4);
  fb.locate(2, 2);
  fb.print("a");
  const platform::Glyph& glyph = platform::glyphFor(U'a');
  for (int gy = 0; gy < 14; ++gy) {
    for (int gx = 0; gx < 8; ++gx) {
      EXPECT_EQ(fb.pixel(8 + gx, 14 + gy), platform::glyphPixel(glyph, gy, gx) ? 4 : 2);
    }
  }
}

TEST(FramebufferText, PrintAdvancesAndNewlineGoesToColumnOne) {
  Framebuffer fb = graphScreen();
  fb.locate(16, 10);
  fb.print("µ = ");
  EXPECT_EQ(fb.cursorRow(), 16);
  // The string is five bytes but four characters, so the cursor moves from column 10 to 14: it
  // counts characters, not bytes.
  EXPECT_EQ(fb.cursorCol(), 14);
  fb.print(" 0 ");
  fb.newline();
  EXPECT_EQ(fb.cursorRow(), 17);
  EXPECT_EQ(fb.cursorCol(), 1);
  // The two prints join up, which gives two spaces between the equals sign and the zero.
  const std::u32string expected = U"µ =  0 ";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(fb.textAt(16, 10 + static_cast<int>(i)), expected[i]) << i;
  }
  // A line feed inside the text acts like newline(): 'a' goes to row 17 and 'b' starts row 18.
  fb.print("a\nb");
  EXPECT_EQ(fb.textAt(17, 1), U'a');
  EXPECT_EQ(fb.textAt(18, 1), U'b');
}

// Columns 79 and 80 take 'a' and 'b'. The wrap happens within one print call, and the cursor ends
// just after the 'c'.
TEST(FramebufferText, TextPastColumn80WrapsToTheNextRow) {
  Framebuffer fb = graphScreen();
  fb.locate(3, 79);
  fb.print("abc");
  EXPECT_EQ(fb.textAt(3, 79), U'a');
  EXPECT_EQ(fb.textAt(3, 80), U'b');
  EXPECT_EQ(fb.textAt(4, 1), U'c');
  expectGlyphAt(fb, U'c', 4, 1);
  EXPECT_EQ(fb.cursorRow(), 4);
  EXPECT_EQ(fb.cursorCol(), 2);
}

TEST(FramebufferText, AFullRowThenNewlineLeavesNoEmptyRow) {
  Framebuffer fb = graphScreen();
  fb.locate(5, 1);
  fb.print(std::string(80, 'x'));
  EXPECT_EQ(fb.cursorRow(), 5);
  // Column 81 is a resting place past the last cell: the wrap waits for the next character. If it
  // happened at once, the newline below would leave row 6 empty and put 'y' on row 7.
  EXPECT_EQ(fb.cursorCol(), 81);
  fb.newline();
  fb.print("y");
  EXPECT_EQ(fb.textAt(6, 1), U'y');
}

TEST(FramebufferText, TextBelowRow25IsDropped) {
  Framebuffer fb = graphScreen();
  fb.locate(25, 79);
  fb.print("xyz");
  EXPECT_EQ(fb.textAt(25, 79), U'x');
  EXPECT_EQ(fb.textAt(25, 80), U'y');
  // The 'z' has no cell left and wraps to row 26, below the grid. There the cursor stays, and
  // later newlines and text change nothing.
  EXPECT_EQ(fb.cursorRow(), 26);
  fb.newline();
  fb.print("more");
  EXPECT_EQ(fb.cursorRow(), 26);
  for (const auto& [x, y] : pixelsNotBackground(fb)) {
    // The bounds are the top left corner of cell (25, 79): y 336 and x 624.
    EXPECT_GE(y, 14 * 24);
    EXPECT_GE(x, 8 * 78);
  }
  // Nothing scrolled: row 24 is still empty.
  EXPECT_EQ(fb.textAt(24, 1), U' ');
}

// Row and column are limited separately, so (-5, 90) becomes (1, 80). Unlike print, locate cannot
// leave the cursor at row 26 or column 81.
TEST(FramebufferText, LocateKeepsTheCursorOnTheGrid) {
  struct Case {
    int row, col, expectedRow, expectedCol;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 1, 1}, {-5, 90, 1, 80}, {26, 81, 25, 80}, {12, 69, 12, 69}}) {
    Framebuffer fb = graphScreen();
    fb.locate(c.row, c.col);
    EXPECT_EQ(fb.cursorRow(), c.expectedRow);
    EXPECT_EQ(fb.cursorCol(), c.expectedCol);
  }
}

TEST(FramebufferText, TextAtOutsideTheGridIsBlank) {
  Framebuffer fb = graphScreen();
  fb.print("q");
  EXPECT_EQ(fb.textAt(1, 1), U'q');
  EXPECT_EQ(fb.textAt(0, 1), U' ');
  EXPECT_EQ(fb.textAt(1, 81), U' ');
  EXPECT_EQ(fb.textAt(26, 1), U' ');
  // Outside the grid the text colour reads as 15, although the 'q' was printed in colour 4.
  EXPECT_EQ(fb.textColourAt(0, 0), 15);
}

// The byte FF cannot occur in UTF-8, and C3 starts a two-byte character that the end of the string
// cuts short. Each takes one cell as a replacement character, and the 'b' between them is not
// swallowed. Four cells from column 1 leave the cursor at 5.
TEST(FramebufferText, MalformedUtf8ShowsTheReplacementGlyph) {
  Framebuffer fb = graphScreen();
  fb.locate(1, 1);
  // The literal is split after FF because a hex escape takes in all the hex digits that follow,
  // and 'b' is one.
  fb.print(
      std::string("a\xFF"
                  "b\xC3",
                  4));
  EXPECT_EQ(fb.textAt(1, 1), U'a');
  EXPECT_EQ(fb.textAt(1, 2), platform::kReplacementCharacter);
  EXPECT_EQ(fb.textAt(1, 3), U'b');
  EXPECT_EQ(fb.textAt(1, 4), platform::kReplacementCharacter);
  expectGlyphAt(fb, platform::kReplacementCharacter, 1, 2);
  EXPECT_EQ(fb.cursorCol(), 5);
}

TEST(FramebufferEquality, ComparesPixelsAndText) {
  Framebuffer a = graphScreen();
  Framebuffer b = graphScreen();
  EXPECT_TRUE(a == b);
  a.setPoint(10, 10);
  EXPECT_FALSE(a == b);
  b.setPoint(10, 10);
  EXPECT_TRUE(a == b);
  // Same pixels, different remembered text: a character printed in the background colour.
  a.setDrawColour(15);
  a.print("x");
  EXPECT_FALSE(a == b);
  // Different background colours show different pictures.
  Framebuffer c = graphScreen();
  Framebuffer d = graphScreen();
  // Both screens are blank, but their pixels read as 15 on one and 14 on the other.
  d.setBackgroundColour(14);
  EXPECT_FALSE(c == d);
}

}  // namespace
