#pragma once

#include <array>

#include "graphics/framebuffer.h"

namespace platform {

// One character cell of the block picture: the character and its colours (palette numbers).
struct BlockCell {
  char32_t ch = U' ';
  int fg = 0;
  int bg = 0;
  friend bool operator==(const BlockCell&, const BlockCell&) = default;
};

// The graphics screen for a terminal that shows no images, in 80 x 25 character cells: each
// cell stands for the 8 x 14 pixels under it. A cell that holds printed text shows that
// character in the colour it was printed in; any other cell is a braille pattern of 2 x 4
// dots, each dot standing for a 4-pixel-wide band of 4 or 3 pixel rows (rows 0-3, 4-6, 7-10,
// 11-13 of the cell) and set when any pixel in it differs from the background. Every pixel
// belongs to exactly one dot, so lines one pixel thin never vanish. Cells without any set dot
// are blanks.
struct BlockPicture {
  std::array<BlockCell, Framebuffer::kTextCols * Framebuffer::kTextRows> cells{};

  // Row 1..25, column 1..80.
  const BlockCell& at(int row, int col) const {
    return cells[static_cast<std::size_t>(row - 1) * Framebuffer::kTextCols + static_cast<std::size_t>(col - 1)];
  }
};

// First code point of the braille block; dot bits as in Unicode (dots 1-2-3-7 left column
// from the top, 4-5-6-8 right column).
inline constexpr char32_t kBrailleBlank = 0x2800;

BlockPicture makeBlockPicture(const Framebuffer& framebuffer);

}  // namespace platform
