/*
 * Keeps a grid of coloured characters and a cursor in memory and changes them as text is printed.
 * Printed text goes character by character through put(), which calls newline() to wrap, and that
 * scrolls once the last row is reached. The current colours are stamped on each cell written or
 * blanked, so they must be set beforehand.
 */
#include "terminal/text_screen.h"

#include <algorithm>

#include "system/utf8.h"

namespace platform {

TextScreen::TextScreen() { clear(); }

void TextScreen::clear() {
  cells_.fill(Cell{U' ', fg_, bg_});
  row_ = 1;
  col_ = 1;
  wrapPending_ = false;
}

void TextScreen::setColours(int fg, int bg) {
  // Only the low four bits count: 17 becomes 1.
  fg_ = fg & 15;
  bg_ = bg & 15;
}

void TextScreen::locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  wrapPending_ = false;
}

void TextScreen::print(std::u32string_view text) {
  for (char32_t ch : text) put(ch);
}

void TextScreen::print(std::string_view utf8) { print(decodeUtf8(utf8)); }

void TextScreen::put(char32_t ch) {
  if (ch == U'\n') {
    newline();
    return;
  }
  // Dropped before the wrap check, so "\r\n" acts as a single line end and a pending wrap survives
  // the '\r'.
  if (ch == U'\r') return;
  if (wrapPending_) newline();
  cell(row_, col_) = Cell{ch, fg_, bg_};
  if (col_ == kCols) {
    wrapPending_ = true;
  } else {
    ++col_;
  }
}

void TextScreen::newline() {
  wrapPending_ = false;
  col_ = 1;
  if (row_ == kRows) {
    scrollUp();
  } else {
    ++row_;
  }
}

void TextScreen::scrollUp() {
  // The ranges overlap, which std::copy allows here because the destination starts before the
  // source.
  std::copy(cells_.begin() + kCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kCols, cells_.end(), Cell{U' ', fg_, bg_});
}

void TextScreen::putAt(int row, int col, char32_t ch) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) return;
  cell(row, col) = Cell{ch, fg_, bg_};
}

const Cell& TextScreen::at(int row, int col) const {
  row = std::clamp(row, 1, kRows);
  col = std::clamp(col, 1, kCols);
  return cells_[static_cast<std::size_t>((row - 1) * kCols + (col - 1))];
}

std::string TextScreen::rowText(int row, bool keepTrailing) const {
  std::u32string text;
  for (int col = 1; col <= kCols; ++col) text.push_back(at(row, col).ch);
  if (!keepTrailing) {
    const auto last = text.find_last_not_of(U' ');
    // A row of blanks has no last character to keep, so it is erased from 0 and gives an empty
    // string.
    text.erase(last == std::u32string::npos ? 0 : last + 1);
  }
  return encodeUtf8(text);
}

}  // namespace platform
