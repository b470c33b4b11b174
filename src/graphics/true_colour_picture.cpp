/*
 * Encodes a true-colour picture for a terminal in two ways. The kitty form passes the picture's
 * fields straight on; the sixel form maps each pixel to an index in a fixed palette, notes which
 * indices occur and defines registers for those alone before encodeSixelImage writes the bands.
 * levelRegister undoes paletteIndex, so both must split the index in the same way.
 */
#include "graphics/true_colour_picture.h"

#include <array>

#include "graphics/kitty_graphics.h"
#include "graphics/sixel_encoder.h"

namespace platform {

namespace {

constexpr int kRedLevels = 6;
constexpr int kGreenLevels = 7;
constexpr int kBlueLevels = 6;
constexpr int kLevelColours = kRedLevels * kGreenLevels * kBlueLevels;

// The nearest of `levels` evenly spaced levels from 0 to 255.
int level(std::uint32_t channel, int levels) { return static_cast<int>((channel * (levels - 1) + 127) / 255); }

int paletteIndex(std::uint32_t rgb) {
  const int r = level((rgb >> 16) & 0xFF, kRedLevels);
  const int g = level((rgb >> 8) & 0xFF, kGreenLevels);
  const int b = level(rgb & 0xFF, kBlueLevels);
  // Blue varies fastest, then green, then red. White gives (5 * 7 + 6) * 6 + 5 = 251, the largest
  // index, which still fits the byte it is stored in.
  return (r * kGreenLevels + g) * kBlueLevels + b;
}

// A level's share of the full channel, in percent.
int percent(int v, int levels) { return (v * 100 + (levels - 1) / 2) / (levels - 1); }

// Index 251 splits back into levels 5, 6 and 5, each 100 percent.
SixelRegister levelRegister(int index) {
  return {.number = index,
          .red = percent(index / (kBlueLevels * kGreenLevels), kRedLevels),
          .green = percent(index / kBlueLevels % kGreenLevels, kGreenLevels),
          .blue = percent(index % kBlueLevels, kBlueLevels)};
}

}  // namespace

std::string encodeKittyPicture(const TrueColourPicture& picture) {
  return kittyPicture(picture.png, picture.pixels, picture.width, picture.height, picture.rows);
}

std::string encodeSixelPicture(const TrueColourPicture& picture) {
  std::vector<std::uint8_t> indices(picture.pixels.size());
  std::array<bool, kLevelColours> used{};
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    indices[i] = static_cast<std::uint8_t>(paletteIndex(picture.pixels[i]));
    used[indices[i]] = true;
  }
  std::vector<SixelRegister> registers;
  for (int c = 0; c < kLevelColours; ++c) {
    if (used[static_cast<std::size_t>(c)]) registers.push_back(levelRegister(c));
  }
  return encodeSixelImage(picture.width, picture.height, indices, registers);
}

}  // namespace platform
