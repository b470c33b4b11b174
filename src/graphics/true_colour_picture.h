#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A picture in true colour that a program shows over the top rows of the text screen (on a
// terminal that shows images): its pixels (0xRRGGBB, row by row), the same picture as PNG
// bytes (what the kitty protocol takes), and how many rows of the 80 x 25 screen it covers.
struct TrueColourPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::string png;
  int rows = 0;
};

// The picture for the kitty graphics protocol: the PNG (or, without one, the raw RGB pixels)
// in chunks of APC G sequences, shown at the cursor scaled over 80 columns and `rows` rows,
// the cursor not moved, replies suppressed.
std::string encodeKittyPicture(const TrueColourPicture& picture);

// The picture as one sixel image: its colours reduced to a palette of 252 (6 levels of red,
// 7 of green, 6 of blue, the nearest level of each channel for each pixel), the registers of
// the colours it uses defined once each in percent.
std::string encodeSixelPicture(const TrueColourPicture& picture);

}  // namespace platform
