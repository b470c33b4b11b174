#include "graphics/sixel_encoder.h"

#include <array>

#include "graphics/palette.h"

namespace platform {

namespace {

constexpr int kBandHeight = 6;

int percentOf(std::uint8_t channel) { return (channel * 100 + 127) / 255; }

void appendRun(std::string& out, char sixel, int count) {
  if (count > 3) {
    out += '!';
    out += std::to_string(count);
    out += sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

// The pass of one colour over one band: the sixel characters, trailing empty ones dropped.
void appendColourPass(std::string& out,
                      const std::array<std::array<std::uint8_t, Framebuffer::kWidth>, kPaletteSize>& bits, int colour) {
  const auto& row = bits[colour];
  int end = Framebuffer::kWidth;
  while (end > 0 && row[end - 1] == 0) {
    --end;
  }
  int x = 0;
  while (x < end) {
    int runEnd = x + 1;
    while (runEnd < end && row[runEnd] == row[x]) {
      ++runEnd;
    }
    appendRun(out, static_cast<char>('?' + row[x]), runEnd - x);
    x = runEnd;
  }
}

}  // namespace

std::string encodeSixel(const Framebuffer& framebuffer) {
  std::string out;
  out.reserve(64 * 1024);
  // Aspect 1:1 (9), pixels not painted keep what is below them (1): every pixel is painted.
  out += "\x1bP9;1;0q";
  out += "\"1;1;" + std::to_string(Framebuffer::kWidth) + ";" + std::to_string(Framebuffer::kHeight);
  for (int c = 0; c < kPaletteSize; ++c) {
    out += "#" + std::to_string(c) + ";2;" + std::to_string(percentOf(kPalette[c].r)) + ";" +
           std::to_string(percentOf(kPalette[c].g)) + ";" + std::to_string(percentOf(kPalette[c].b));
  }
  const int bands = (Framebuffer::kHeight + kBandHeight - 1) / kBandHeight;
  std::array<std::array<std::uint8_t, Framebuffer::kWidth>, kPaletteSize> bits{};
  for (int band = 0; band < bands; ++band) {
    for (auto& row : bits) {
      row.fill(0);
    }
    std::array<bool, kPaletteSize> present{};
    for (int k = 0; k < kBandHeight; ++k) {
      const int y = band * kBandHeight + k;
      if (y >= Framebuffer::kHeight) {
        break;
      }
      for (int x = 0; x < Framebuffer::kWidth; ++x) {
        const int colour = framebuffer.pixel(x, y);
        bits[colour][x] = static_cast<std::uint8_t>(bits[colour][x] | (1u << k));
        present[colour] = true;
      }
    }
    bool firstPass = true;
    for (int c = 0; c < kPaletteSize; ++c) {
      if (!present[c]) {
        continue;
      }
      if (!firstPass) {
        out += '$';  // back to the start of the band for the next colour
      }
      firstPass = false;
      out += "#" + std::to_string(c);
      appendColourPass(out, bits, c);
    }
    if (band + 1 < bands) {
      out += '-';
    }
  }
  out += "\x1b\\";
  return out;
}

}  // namespace platform
