#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/palette.h"

namespace platform {

// A decoded PNG. `pixels` holds every image's colours, row by row; for palette images
// `palette` and `indices` (one palette number per pixel) are filled as well.
struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> indices;
  std::vector<Rgb> pixels;

  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Reads a PNG file or PNG bytes; returns an empty string on success, otherwise the reason.
// Alpha is dropped; grey images are given as RGB.
std::string readPng(const std::string& path, PngImage& image);
std::string decodePng(std::string_view bytes, PngImage& image);

}  // namespace platform
