#pragma once

namespace platform {

// A size in pixels: of a picture, or of one character cell of the terminal.
struct PixelSize {
  int width = 0;
  int height = 0;
};

}  // namespace platform
