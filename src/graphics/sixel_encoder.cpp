/*
 * Turns rows of colour numbers into sixel text, band by band. encodeSixel copies the framebuffer
 * into one byte per pixel, scales the palette to percent and hands both to encodeSixelImage, which
 * gathers a band's pixels into one row of bits per colour and has appendColourPass write each row
 * through appendRun. No state is kept between calls: the text grows in one string, in the order a
 * terminal reads it.
 */
#include "graphics/sixel_encoder.h"

#include <algorithm>
#include <array>
#include <vector>

#include "graphics/palette.h"

namespace platform {

namespace {

constexpr int kBandHeight = 6;
constexpr int kRegisters = 256;

void appendRun(std::string& out, char sixel, int count) {
  // The counted form takes at least three characters, as in "!4~", so up to three equal sixels are
  // no longer when written out; from four on the count saves space.
  if (count > 3) {
    out += '!';
    out += std::to_string(count);
    out += sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

// The pass of one colour over one band: the sixel characters, trailing empty ones dropped.
void appendColourPass(std::string& out, std::span<const std::uint8_t> row) {
  std::size_t end = row.size();
  while (end > 0 && row[end - 1] == 0) --end;
  std::size_t x = 0;
  while (x < end) {
    std::size_t runEnd = x + 1;
    while (runEnd < end && row[runEnd] == row[x]) ++runEnd;
    // The six bits, top pixel lowest, are added to '?' (63): the top two pixels set give 3 and so
    // 'B', all six give 63 and so '~'.
    appendRun(out, static_cast<char>('?' + row[x]), static_cast<int>(runEnd - x));
    x = runEnd;
  }
}

}  // namespace

// Sizes are not checked: `colours` must hold at least width x height entries, because the loops
// index it directly.
std::string encodeSixelImage(int width, int height, std::span<const std::uint8_t> colours,
                             std::span<const SixelRegister> registers) {
  std::string out;
  out.reserve(64 * 1024);
  // Aspect 1:1 (9), pixels not painted keep what is below them (1): every pixel is painted.
  out += "\x1bP9;1;0q";
  out += "\"1;1;" + std::to_string(width) + ";" + std::to_string(height);
  for (const SixelRegister& r : registers) {
    out += "#" + std::to_string(r.number) + ";2;" + std::to_string(r.red) + ";" + std::to_string(r.green) + ";" +
           std::to_string(r.blue);
  }
  const auto w = static_cast<std::size_t>(std::max(width, 0));
  // Each colour present in a band gets a row of sixels, in the order of the colour numbers.
  std::array<int, kRegisters> slotOf{};
  std::vector<std::uint8_t> bits;
  for (int top = 0; top < height; top += kBandHeight) {
    const int bottom = std::min(height, top + kBandHeight);
    std::array<bool, kRegisters> present{};
    for (int y = top; y < bottom; ++y) {
      for (std::size_t x = 0; x < w; ++x) present[colours[static_cast<std::size_t>(y) * w + x]] = true;
    }
    std::vector<int> passes;
    for (int c = 0; c < kRegisters; ++c) {
      if (!present[c]) continue;
      // Entries of earlier bands may stay in slotOf, since only colours present in this band are
      // looked up below.
      slotOf[c] = static_cast<int>(passes.size());
      passes.push_back(c);
    }
    bits.assign(passes.size() * w, 0);
    for (int y = top; y < bottom; ++y) {
      for (std::size_t x = 0; x < w; ++x) {
        const std::size_t slot = static_cast<std::size_t>(slotOf[colours[static_cast<std::size_t>(y) * w + x]]);
        // The pixel in row top + 4 sets bit 4. With a height of 350 the last band starts at 348
        // and sets only bits 0 and 1.
        bits[slot * w + x] = static_cast<std::uint8_t>(bits[slot * w + x] | (1u << (y - top)));
      }
    }
    if (top > 0) out += '-';  // the next band
    for (std::size_t slot = 0; slot < passes.size(); ++slot) {
      if (slot > 0) out += '$';  // back to the start of the band for the next colour
      out += "#" + std::to_string(passes[slot]);
      appendColourPass(out, std::span<const std::uint8_t>(bits).subspan(slot * w, w));
    }
  }
  out += "\x1b\\";
  return out;
}

std::string encodeSixel(const Framebuffer& framebuffer) {
  std::vector<std::uint8_t> colours(static_cast<std::size_t>(Framebuffer::kWidth) * Framebuffer::kHeight);
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    for (int x = 0; x < Framebuffer::kWidth; ++x) {
      colours[static_cast<std::size_t>(y) * Framebuffer::kWidth + x] = static_cast<std::uint8_t>(framebuffer.pixel(x, y));
    }
  }
  std::array<SixelRegister, kPaletteSize> registers{};
  for (int c = 0; c < kPaletteSize; ++c) {
    registers[c] = {.number = c,
                    .red = sixelPercent(kPalette[c].r),
                    .green = sixelPercent(kPalette[c].g),
                    .blue = sixelPercent(kPalette[c].b)};
  }
  return encodeSixelImage(Framebuffer::kWidth, Framebuffer::kHeight, colours, registers);
}

}  // namespace platform
