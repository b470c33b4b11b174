/*
 * Keeps two records of the screen side by side: the pixels, and the characters printed in each
 * text cell. Points, lines and glyphs all end in plot(), which writes the current drawing colour,
 * while printing also notes the character and its colour. The cursor, drawing colour and
 * background colour are shared state that later calls build on. Unpainted pixels hold a marker
 * that is turned into a colour only when read.
 */
#include "graphics/framebuffer.h"

#include <algorithm>
#include <cstddef>

#include "graphics/bitmap_font.h"
#include "graphics/graphics_line_raster.h"
#include "graphics/palette.h"
#include "system/utf8.h"

namespace platform {

namespace {

bool isPaletteColour(int colour) { return colour >= 0 && colour < kPaletteSize; }

std::size_t cellIndex(int row, int col) {
  return static_cast<std::size_t>(row - 1) * Framebuffer::kTextCols + static_cast<std::size_t>(col - 1);
}

bool insideGrid(int row, int col) {
  return row >= 1 && row <= Framebuffer::kTextRows && col >= 1 && col <= Framebuffer::kTextCols;
}

}  // namespace

Framebuffer::Framebuffer()
    : pixels_(static_cast<std::size_t>(kWidth) * kHeight, kUnpainted),
      text_(static_cast<std::size_t>(kTextCols) * kTextRows) {}

// The drawing and background colours survive a clear.
void Framebuffer::clear() {
  std::fill(pixels_.begin(), pixels_.end(), kUnpainted);
  std::fill(text_.begin(), text_.end(), TextCell{});
  cursorRow_ = 1;
  cursorCol_ = 1;
}

void Framebuffer::setDrawColour(int colour) {
  if (isPaletteColour(colour)) {
    drawColour_ = colour;
  }
}

void Framebuffer::setBackgroundColour(int colour) {
  if (isPaletteColour(colour)) {
    backgroundColour_ = colour;
  }
}

void Framebuffer::setPoint(double x, double y) {
  const double px = roundCoordinate(x);
  const double py = roundCoordinate(y);
  // Written so that NaN fails the test: never convert an off-screen double to int.
  if (px >= 0.0 && px <= kWidth - 1 && py >= 0.0 && py <= kHeight - 1) {
    plot(static_cast<int>(px), static_cast<int>(py));
  }
}

void Framebuffer::line(double x1, double y1, double x2, double y2) {
  // plot() checks no bounds, so the width and height passed here are what keep the line's pixels
  // inside the buffer.
  rasteriseLine(x1, y1, x2, y2, kWidth, kHeight, [this](int x, int y) { plot(x, y); });
}

void Framebuffer::locate(int row, int col) {
  cursorRow_ = std::clamp(row, 1, kTextRows);
  cursorCol_ = std::clamp(col, 1, kTextCols);
}

void Framebuffer::print(std::string_view utf8) {
  for (const char32_t ch : decodeUtf8(utf8)) {
    if (ch == U'\n') {
      newline();
    } else {
      drawCharacter(ch);
    }
  }
}

void Framebuffer::newline() {
  cursorCol_ = 1;
  // The row stops at 26, one below the grid, where printing draws nothing until locate() or
  // clear() moves the cursor back.
  cursorRow_ = std::min(cursorRow_ + 1, kTextRows + 1);
}

void Framebuffer::drawCharacter(char32_t ch) {
  // The wrap waits for the next character, so text ending exactly in column 80 leaves the cursor
  // on its row.
  if (cursorCol_ > kTextCols) {
    newline();
  }
  if (cursorRow_ <= kTextRows) {
    const Glyph& glyph = glyphFor(ch);
    // Cell (12, 9) has its top left pixel at x = 8 * 8 = 64, y = 11 * 14 = 154.
    const int left = (cursorCol_ - 1) * kCellWidth;
    const int top = (cursorRow_ - 1) * kCellHeight;
    for (int gy = 0; gy < kGlyphHeight; ++gy) {
      for (int gx = 0; gx < kGlyphWidth; ++gx) {
        if (glyphPixel(glyph, gy, gx)) {
          plot(left + gx, top + gy);
        }
      }
    }
    text_[cellIndex(cursorRow_, cursorCol_)] = TextCell{ch, static_cast<std::uint8_t>(drawColour_)};
  }
  ++cursorCol_;
}

char32_t Framebuffer::textAt(int row, int col) const {
  return insideGrid(row, col) ? text_[cellIndex(row, col)].ch : U' ';
}

int Framebuffer::textColourAt(int row, int col) const {
  if (!insideGrid(row, col) || text_[cellIndex(row, col)].ch == U' ') {
    return backgroundColour_;
  }
  return text_[cellIndex(row, col)].colour;
}

int Framebuffer::pixel(int x, int y) const {
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) {
    return -1;
  }
  const std::uint8_t stored = pixels_[static_cast<std::size_t>(y) * kWidth + x];
  // Resolving the marker here lets a later background change recolour everything not yet drawn on.
  return stored == kUnpainted ? backgroundColour_ : stored;
}

// Pixels are compared as shown, so an unpainted one equals one painted in the background colour.
// Text colours, cursor and drawing colour do not count.
bool operator==(const Framebuffer& a, const Framebuffer& b) {
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    for (int x = 0; x < Framebuffer::kWidth; ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        return false;
      }
    }
  }
  for (std::size_t i = 0; i < a.text_.size(); ++i) {
    if (a.text_[i].ch != b.text_[i].ch) {
      return false;
    }
  }
  return true;
}

}  // namespace platform
