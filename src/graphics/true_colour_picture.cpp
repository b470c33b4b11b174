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
  return (r * kGreenLevels + g) * kBlueLevels + b;
}

// A level's share of the full channel, in percent.
int percent(int v, int levels) { return (v * 100 + (levels - 1) / 2) / (levels - 1); }

SixelRegister levelRegister(int index) {
  return {.number = index,
          .red = percent(index / (kBlueLevels * kGreenLevels), kRedLevels),
          .green = percent(index / kBlueLevels % kGreenLevels, kGreenLevels),
          .blue = percent(index % kBlueLevels, kBlueLevels)};
}

std::string rgbBytes(const TrueColourPicture& picture) {
  std::string bytes;
  bytes.reserve(picture.pixels.size() * 3);
  for (const std::uint32_t p : picture.pixels) {
    bytes += static_cast<char>((p >> 16) & 0xFF);
    bytes += static_cast<char>((p >> 8) & 0xFF);
    bytes += static_cast<char>(p & 0xFF);
  }
  return bytes;
}

}  // namespace

std::string encodeKittyPicture(const TrueColourPicture& picture) {
  const std::string place = ",c=80,r=" + std::to_string(picture.rows) + ",C=1,q=2";
  if (picture.png.empty()) {
    // Without a PNG the raw colours go instead.
    return kittyChunks("a=T,f=24,s=" + std::to_string(picture.width) + ",v=" + std::to_string(picture.height) + place,
                       base64Encode(rgbBytes(picture)));
  }
  return kittyChunks("a=T,f=100" + place, base64Encode(picture.png));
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
