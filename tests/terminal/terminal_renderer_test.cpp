/*
 * Checks the escape text that TerminalRenderer::update returns for a TextScreen. The renderer
 * remembers what it last sent, so the first call, or one after invalidate, redraws everything and
 * later calls send differences.
 */
#include "terminal/terminal_renderer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TerminalRenderer, FirstUpdateClearsAndDrawsEveryCell) {
  TextScreen screen;
  screen.setColours(7, 1);
  screen.clear();
  screen.print("DISTRIBUCION GAMMA");
  TerminalRenderer renderer;
  const std::string out = renderer.update(screen);
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[2J", 0), 0u);
  EXPECT_NE(out.find("DISTRIBUCION GAMMA"), std::string::npos);
  EXPECT_NE(out.find(colourSequence(7, 1)), std::string::npos);
  // The cursor ends where the model has it.
  EXPECT_EQ(out.substr(out.size() - 7), "\x1b[1;19H");
}

TEST(TerminalRenderer, LaterUpdatesSendOnlyChangedCells) {
  TextScreen screen;
  TerminalRenderer renderer;
  renderer.update(screen);
  // With no cell changed, the cursor position is still sent.
  EXPECT_EQ(renderer.update(screen), "\x1b[1;1H");
  screen.locate(10, 20);
  screen.print("ß");
  const std::string out = renderer.update(screen);
  EXPECT_NE(out.find("\x1b[10;20H"), std::string::npos);
  EXPECT_NE(out.find("ß"), std::string::npos);
  EXPECT_LT(out.size(), 60u);
}

TEST(TerminalRenderer, InvalidateRedrawsEverything) {
  TextScreen screen;
  TerminalRenderer renderer;
  renderer.update(screen);
  renderer.invalidate();
  // The screen has 25 × 80 = 2000 cells, each costing at least one byte, so a full redraw must
  // exceed 2000.
  EXPECT_GT(renderer.update(screen).size(), 2000u);
}

TEST(TerminalRenderer, PaletteMapsToAnsiColours) {
  EXPECT_EQ(colourSequence(7, 1), "\x1b[0;37;44m");
  // Palette numbers swap red and blue relative to ANSI: 4 becomes 31, and 14 (8 + 6) becomes
  // bright 93.
  EXPECT_EQ(colourSequence(4, 15), "\x1b[0;31;107m");
  EXPECT_EQ(colourSequence(14, 0), "\x1b[0;93;40m");
}

}  // namespace
}  // namespace platform
