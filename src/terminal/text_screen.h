#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {

// One character cell of the text screen: a Unicode character and its colours (0-15).
struct Cell {
  char32_t ch = U' ';
  int fg = 7;
  int bg = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The 80 x 25 text screen as the programs see it. Every console operation changes this
// model; a device only shows it. Rows and columns count from 1.
//
// Printing into column 80 leaves the cursor there with a wrap pending: the next character
// starts a new line first, while a line end or a move of the cursor cancels the wrap. So a
// text of exactly 80 characters followed by a line end takes one row, not two.
class TextScreen {
 public:
  static constexpr int kCols = 80;
  static constexpr int kRows = 25;

  TextScreen();

  // Fills every cell with a blank in the current colours and puts the cursor home.
  void clear();
  void setColours(int fg, int bg);
  int foreground() const { return fg_; }
  int background() const { return bg_; }

  // Moves the cursor; values outside the screen are brought to its edge.
  void locate(int row, int col);
  int row() const { return row_; }
  int col() const { return col_; }
  bool wrapPending() const { return wrapPending_; }

  // Writes at the cursor and advances it; '\n' ends the line.
  void print(std::u32string_view text);
  void print(std::string_view utf8);
  void put(char32_t ch);
  // Goes to column 1 of the next row, scrolling up at the last row.
  void newline();
  // Whether put(ch) or newline() would scroll the screen up (row 1 would leave it).
  bool putScrolls(char32_t ch) const { return row_ == kRows && (ch == U'\n' || (ch != U'\r' && wrapPending_)); }
  bool newlineScrolls() const { return row_ == kRows; }

  // Writes one cell in the current colours without moving the cursor.
  void putAt(int row, int col, char32_t ch);

  const Cell& at(int row, int col) const;
  // The characters of a row as UTF-8; trailing blanks removed unless keepTrailing.
  std::string rowText(int row, bool keepTrailing = false) const;

  friend bool operator==(const TextScreen&, const TextScreen&) = default;

 private:
  void scrollUp();
  Cell& cell(int row, int col) { return cells_[static_cast<std::size_t>((row - 1) * kCols + (col - 1))]; }

  std::array<Cell, kCols * kRows> cells_{};
  int fg_ = 7;
  int bg_ = 0;
  int row_ = 1;
  int col_ = 1;
  bool wrapPending_ = false;
};

}  // namespace platform
