/*
 * Exercises the 25 by 80 screen model through printing, wrapping, scrolling and cursor moves, then
 * its export as plain text. Rows and columns count from 1. Each test starts with a new TextScreen,
 * so no state passes between them.
 */
#include "terminal/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "terminal/plain_text_rows.h"

namespace platform {
namespace {

TEST(TextScreen, ClearFillsWithBackgroundAndHomesCursor) {
  TextScreen screen;
  screen.setColours(7, 1);
  screen.print("hola");
  screen.clear();
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 1);
  for (int row : {1, 13, 25}) {
    for (int col : {1, 40, 80}) {
      EXPECT_EQ(screen.at(row, col), (Cell{U' ', 7, 1})) << row << "," << col;
    }
  }
}

TEST(TextScreen, PrintsInCurrentColoursAndCountsCharactersNotBytes) {
  TextScreen screen;
  screen.setColours(14, 4);
  screen.print("µ = σ·ß");
  // The text has seven characters but eleven UTF-8 bytes; advancing by bytes would leave the
  // cursor at column 12.
  EXPECT_EQ(screen.col(), 8);
  EXPECT_EQ(screen.at(1, 1), (Cell{U'µ', 14, 4}));
  EXPECT_EQ(screen.at(1, 5), (Cell{U'σ', 14, 4}));
  EXPECT_EQ(screen.rowText(1), "µ = σ·ß");
}

TEST(TextScreen, EightyCharactersThenLineEndTakeOneRow) {
  TextScreen screen;
  screen.print(std::string(80, 'x'));
  EXPECT_EQ(screen.row(), 1);
  // Filling column 80 only marks a wrap as due. The newline absorbs it, so a full row followed by
  // a line end doesn't leave an empty row.
  EXPECT_TRUE(screen.wrapPending());
  screen.newline();
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.col(), 1);
}

TEST(TextScreen, WrapsAtColumnEighty) {
  TextScreen screen;
  screen.print(std::string(81, 'y'));
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.col(), 2);
  EXPECT_EQ(screen.at(2, 1).ch, U'y');
}

TEST(TextScreen, ScrollsAtTheLastRowAndFillsWithBackground) {
  TextScreen screen;
  screen.setColours(7, 1);
  screen.clear();
  for (int i = 1; i <= 25; ++i) {
    screen.print("fila " + std::to_string(i));
    // No newline follows row 25, because it would scroll "fila 1" away before the first check.
    if (i < 25) screen.newline();
  }
  EXPECT_EQ(screen.rowText(1), "fila 1");
  // Changing the background after the clear shows that the row exposed by scrolling takes the
  // current colour, not the one used to clear.
  screen.setColours(7, 2);
  screen.newline();
  EXPECT_EQ(screen.rowText(1), "fila 2");
  EXPECT_EQ(screen.rowText(24), "fila 25");
  EXPECT_EQ(screen.rowText(25), "");
  EXPECT_EQ(screen.at(25, 1).bg, 2);
  EXPECT_EQ(screen.row(), 25);
}

TEST(TextScreen, LocateClampsAndCancelsPendingWrap) {
  TextScreen screen;
  screen.print(std::string(80, 'z'));
  screen.locate(2, 15);
  EXPECT_FALSE(screen.wrapPending());
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.col(), 15);
  // Out-of-range positions go to the nearest edge: row 0 becomes 1 and column 99 becomes 80.
  screen.locate(0, 99);
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.col(), 80);
}

TEST(TextScreen, NewlineCharacterInTextEndsTheLine) {
  TextScreen screen;
  screen.print("a\nb");
  EXPECT_EQ(screen.rowText(1), "a");
  EXPECT_EQ(screen.rowText(2), "b");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(PlainTextRows, RowsAsTheyStandDownToTheLastWrittenOne) {
  TextScreen screen;
  EXPECT_EQ(plainTextScreen(screen), "");
  screen.locate(2, 3);
  screen.print("A");
  screen.locate(2, 22);
  screen.print("z");
  screen.locate(2, 35);
  screen.print("x   ");  // trailing blanks of a row are dropped
  screen.locate(4, 2);
  screen.print("0.05");
  // Gaps between columns become blanks: 4 to 21 gives 18, and 23 to 34 gives 12.
  EXPECT_EQ(plainTextRow(screen, 2), "  A" + std::string(18, ' ') + "z" + std::string(12, ' ') + "x\n");
  // Empty rows 1 and 3 remain as bare line ends, while those below row 4 are omitted.
  EXPECT_EQ(plainTextScreen(screen), "\n  A" + std::string(18, ' ') + "z" + std::string(12, ' ') + "x\n\n 0.05\n");
}

}  // namespace
}  // namespace platform
