#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "graphics/framebuffer.h"

namespace platform {

// A colour register of a sixel image: its number and its red, green and blue in percent.
struct SixelRegister {
  int number = 0;
  int red = 0;
  int green = 0;
  int blue = 0;
};

// The percentage (0 to 100, rounded) of an 8-bit colour channel.
constexpr int sixelPercent(std::uint8_t channel) { return (channel * 100 + 127) / 255; }

// A picture of width x height pixels, each given as the number of its colour register (row by
// row), as one sixel image: DCS with aspect 1:1 and the pixels not painted kept, raster
// attributes 1:1 and the size, the registers as given, then the picture band by band (six
// pixel rows each, one pass per colour present in the band, trailing empty sixels dropped,
// runs of equal sixels compressed with "!"), and ST. Every pixel of the picture is painted
// once; nothing is painted below it, and no new band is begun after the last.
std::string encodeSixelImage(int width, int height, std::span<const std::uint8_t> colours,
                             std::span<const SixelRegister> registers);

// The framebuffer as one sixel image of 640 x 350: the 16 palette colours as registers 0 to
// 15, each pixel in its palette colour.
std::string encodeSixel(const Framebuffer& framebuffer);

}  // namespace platform
