#include "terminal/terminal_renderer.h"

#include <algorithm>

#include "system/utf8.h"

namespace platform {

namespace {

// The palette's order (black, blue, green, cyan, red, magenta, brown, grey) against the
// ANSI order (black, red, green, yellow, blue, magenta, cyan, white).
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void moveTo(std::string& out, int row, int col) {
  out += "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

}  // namespace

std::string colourSequence(int fg, int bg) {
  const int f = (fg & 8 ? 90 : 30) + kAnsiOf[fg & 7];
  const int b = (bg & 8 ? 100 : 40) + kAnsiOf[bg & 7];
  return "\x1b[0;" + std::to_string(f) + ";" + std::to_string(b) + "m";
}

std::string TerminalRenderer::update(const TextScreen& screen) {
  std::string out;
  if (!valid_) out += "\x1b[0m\x1b[2J";
  int currentFg = -1;
  int currentBg = -1;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    int col = 1;
    while (col <= TextScreen::kCols) {
      if (valid_ && screen.at(row, col) == shown_.at(row, col)) {
        ++col;
        continue;
      }
      moveTo(out, row, col);
      // Send the run of changed cells (short unchanged gaps are cheaper to resend).
      int gap = 0;
      while (col <= TextScreen::kCols && gap < 4) {
        const Cell& cell = screen.at(row, col);
        if (valid_ && cell == shown_.at(row, col)) {
          ++gap;
        } else {
          gap = 0;
        }
        if (cell.fg != currentFg || cell.bg != currentBg) {
          out += colourSequence(cell.fg, cell.bg);
          currentFg = cell.fg;
          currentBg = cell.bg;
        }
        appendUtf8(out, cell.ch < 0x20 ? U' ' : cell.ch);
        ++col;
      }
    }
  }
  moveTo(out, screen.row(), std::min(screen.col(), TextScreen::kCols));
  shown_ = screen;
  valid_ = true;
  return out;
}

}  // namespace platform
