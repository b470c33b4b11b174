#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The graphics screen: 640 x 350 pixels of the 16 palette colours, with points, lines cut at
// the screen's edges, and text on an 80 x 25 grid of 8 x 14 pixel cells. Devices (the PNG
// writer, sixel, kitty, the block picture) only show it.
class Framebuffer {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 350;
  static constexpr int kTextCols = 80;
  static constexpr int kTextRows = 25;
  static constexpr int kCellWidth = kWidth / kTextCols;    // 8
  static constexpr int kCellHeight = kHeight / kTextRows;  // 14

  // A blank screen: background colour 0, drawing colour 15, cursor at row 1, column 1.
  Framebuffer();

  // Blanks every pixel to the background colour, puts the cursor at row 1, column 1 and
  // forgets the printed characters.
  void clear();

  // Colours are palette numbers 0 to 15; any other number leaves the colour as it was.
  // Pixels nothing has been drawn on show the background colour whenever it is read, so
  // setting the background after a clear colours the whole blank screen, as the display
  // does.
  void setDrawColour(int colour);
  void setBackgroundColour(int colour);
  int drawColour() const { return drawColour_; }
  int backgroundColour() const { return backgroundColour_; }

  // Sets the pixel at (x, y), each taken to the nearest integer with halves to even, in the
  // drawing colour; points off the screen (NaN and infinities included) are not drawn.
  void setPoint(double x, double y);

  // Draws the straight line between two points in the drawing colour, both ends included,
  // cut at the screen's edges; see rasteriseLine for the exact pixels.
  void line(double x1, double y1, double x2, double y2);

  // Text cursor, 1-based; values outside the grid are brought to its nearest edge.
  void locate(int row, int col);
  // Draws the characters of a UTF-8 text at the cursor in the drawing colour: only the set
  // pixels of each glyph are drawn, the other pixels of the cell stay as they are. The cursor
  // advances one column per character; a character that would go past column 80 goes to
  // column 1 of the next row first; below row 25 nothing is drawn (the screen does not
  // scroll). A '\n' in the text acts as newline().
  void print(std::string_view utf8);
  // Cursor to column 1 of the next row.
  void newline();
  int cursorRow() const { return cursorRow_; }
  // Column of the next character: 81 after a character was printed in column 80.
  int cursorCol() const { return cursorCol_; }

  // The character last printed in a cell (row 1..25, column 1..80), U' ' where none was
  // printed since the last clear or the position is outside the grid.
  char32_t textAt(int row, int col) const;
  // The drawing colour that character was printed in; the background colour where none.
  int textColourAt(int row, int col) const;

  // Palette colour of the pixel at (x, y); -1 outside the screen.
  int pixel(int x, int y) const;

  // Same picture (every pixel's colour) and the same characters in every text cell.
  friend bool operator==(const Framebuffer& a, const Framebuffer& b);

 private:
  static constexpr std::uint8_t kUnpainted = 0xFF;

  struct TextCell {
    char32_t ch = U' ';
    std::uint8_t colour = 0;
  };

  void plot(int x, int y) {
    pixels_[static_cast<std::size_t>(y) * kWidth + x] = static_cast<std::uint8_t>(drawColour_);
  }
  void drawCharacter(char32_t ch);

  std::vector<std::uint8_t> pixels_;  // palette number, or kUnpainted
  std::vector<TextCell> text_;
  int drawColour_ = 15;
  int backgroundColour_ = 0;
  int cursorRow_ = 1;
  int cursorCol_ = 1;
};

}  // namespace platform
