/*
 * Reduces the pixel screen to 80 x 25 character cells. Each cell is first asked for its printed
 * character; only where that is a blank are its pixels gathered into a braille pattern. The
 * framebuffer is only read.
 */
#include "graphics/block_picture.h"

#include "graphics/palette.h"

namespace platform {

namespace {

// Unicode braille dot bit for dot row 0..3 and dot column 0..1.
constexpr unsigned kDotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// Which of the four dot rows a pixel row of a cell falls into: 14 rows over 4 dots.
constexpr int dotRowOf(int pixelRow) { return pixelRow * 4 / Framebuffer::kCellHeight; }

// Each non-background pixel sets the bit of its dot: pixel row 7, column 5 falls in dot row 7 * 4
// / 14 = 2, dot column 5 / 4 = 1, giving bit 0x20 and character U+2820.
BlockCell brailleCell(const Framebuffer& framebuffer, int row, int col) {
  const int background = framebuffer.backgroundColour();
  const int left = (col - 1) * Framebuffer::kCellWidth;
  const int top = (row - 1) * Framebuffer::kCellHeight;
  unsigned dots = 0;
  std::array<int, kPaletteSize> colourCount{};
  for (int py = 0; py < Framebuffer::kCellHeight; ++py) {
    for (int px = 0; px < Framebuffer::kCellWidth; ++px) {
      const int colour = framebuffer.pixel(left + px, top + py);
      if (colour != background) {
        dots |= kDotBit[dotRowOf(py)][px / 4];
        ++colourCount[colour];
      }
    }
  }
  BlockCell cell;
  cell.bg = background;
  cell.fg = framebuffer.drawColour();
  if (dots == 0) {
    return cell;
  }
  int most = 0;
  // One cell has one foreground, so the most frequent colour wins; on a tie the strict comparison
  // keeps the lowest palette number.
  for (int c = 0; c < kPaletteSize; ++c) {
    if (colourCount[c] > colourCount[most]) {
      most = c;
    }
  }
  cell.fg = most;
  cell.ch = kBrailleBlank + dots;
  return cell;
}

}  // namespace

BlockPicture makeBlockPicture(const Framebuffer& framebuffer) {
  BlockPicture picture;
  for (int row = 1; row <= Framebuffer::kTextRows; ++row) {
    for (int col = 1; col <= Framebuffer::kTextCols; ++col) {
      BlockCell& cell =
          picture.cells[static_cast<std::size_t>(row - 1) * Framebuffer::kTextCols + static_cast<std::size_t>(col - 1)];
      const char32_t text = framebuffer.textAt(row, col);
      // A printed space also lands in the braille branch, so lines drawn through it still show.
      if (text != U' ') {
        cell = BlockCell{text, framebuffer.textColourAt(row, col), framebuffer.backgroundColour()};
      } else {
        cell = brailleCell(framebuffer, row, col);
      }
    }
  }
  return picture;
}

}  // namespace platform
