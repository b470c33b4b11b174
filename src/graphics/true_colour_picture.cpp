#include "graphics/true_colour_picture.h"

#include <algorithm>
#include <array>

#include "graphics/kitty_graphics.h"

namespace platform {

namespace {

constexpr const char* kApcStart = "\x1b_G";
constexpr const char* kStringTerminator = "\x1b\\";
constexpr int kRedLevels = 6;
constexpr int kGreenLevels = 7;
constexpr int kBlueLevels = 6;

int level(std::uint32_t channel, int levels) { return static_cast<int>((channel * (levels - 1) + 127) / 255); }

int paletteIndex(std::uint32_t rgb) {
  const int r = level((rgb >> 16) & 0xFF, kRedLevels);
  const int g = level((rgb >> 8) & 0xFF, kGreenLevels);
  const int b = level(rgb & 0xFF, kBlueLevels);
  return (r * kGreenLevels + g) * kBlueLevels + b;
}

// A colour register as sixel percentages.
std::string registerText(int index) {
  const int b = index % kBlueLevels;
  const int g = index / kBlueLevels % kGreenLevels;
  const int r = index / (kBlueLevels * kGreenLevels);
  const auto percent = [](int v, int levels) { return std::to_string((v * 100 + (levels - 1) / 2) / (levels - 1)); };
  return "#" + std::to_string(index) + ";2;" + percent(r, kRedLevels) + ";" + percent(g, kGreenLevels) + ";" +
         percent(b, kBlueLevels);
}

void appendRun(std::string& out, char sixel, int count) {
  if (count <= 0) return;
  if (count > 3) {
    out += '!' + std::to_string(count) + sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

}  // namespace

std::string encodeKittyPicture(const TrueColourPicture& picture) {
  const std::string payload = base64Encode(picture.png);
  const std::string header = "a=T,f=100,c=80,r=" + std::to_string(picture.rows) + ",C=1,q=2";
  std::string out;
  std::size_t offset = 0;
  bool first = true;
  do {
    const std::size_t length = std::min(kKittyChunkSize, payload.size() - offset);
    const bool last = offset + length == payload.size();
    out += kApcStart;
    if (first) out += header + ",";
    out += last ? "m=0;" : "m=1;";
    out.append(payload, offset, length);
    out += kStringTerminator;
    offset += length;
    first = false;
  } while (offset < payload.size());
  return out;
}

std::string encodeSixelPicture(const TrueColourPicture& picture) {
  const int w = picture.width;
  const int h = picture.height;
  std::vector<std::uint8_t> indices(picture.pixels.size());
  std::array<bool, kRedLevels * kGreenLevels * kBlueLevels> used{};
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    indices[i] = static_cast<std::uint8_t>(paletteIndex(picture.pixels[i]));
    used[indices[i]] = true;
  }
  std::string out = "\x1bP0;1;0q\"1;1;" + std::to_string(w) + ";" + std::to_string(h);
  for (std::size_t c = 0; c < used.size(); ++c) {
    if (used[c]) out += registerText(static_cast<int>(c));
  }
  std::vector<std::uint8_t> sixels(static_cast<std::size_t>(w));
  for (int top = 0; top < h; top += 6) {
    std::array<bool, kRedLevels * kGreenLevels * kBlueLevels> inBand{};
    for (int y = top; y < std::min(h, top + 6); ++y) {
      for (int x = 0; x < w; ++x) inBand[indices[static_cast<std::size_t>(y) * w + x]] = true;
    }
    bool firstColour = true;
    for (std::size_t c = 0; c < inBand.size(); ++c) {
      if (!inBand[c]) continue;
      std::fill(sixels.begin(), sixels.end(), 0);
      for (int y = top; y < std::min(h, top + 6); ++y) {
        for (int x = 0; x < w; ++x) {
          if (indices[static_cast<std::size_t>(y) * w + x] == c) sixels[static_cast<std::size_t>(x)] |= 1u << (y - top);
        }
      }
      if (!firstColour) out += '$';
      firstColour = false;
      out += '#' + std::to_string(c);
      int run = 0;
      char current = 0;
      for (int x = 0; x < w; ++x) {
        const char s = static_cast<char>('?' + sixels[static_cast<std::size_t>(x)]);
        if (run > 0 && s == current) {
          ++run;
          continue;
        }
        appendRun(out, current, run);
        current = s;
        run = 1;
      }
      appendRun(out, current, run);
    }
    out += '-';
  }
  out += "\x1b\\";
  return out;
}

}  // namespace platform
