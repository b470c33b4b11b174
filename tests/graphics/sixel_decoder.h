#pragma once

// Enough of a sixel decoder to check the encoders: registers, raster attributes, colour
// passes, repeats, carriage returns and new bands, over a picture of a given size.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace graphics_test {

struct SixelImage {
  std::string error;
  std::string parameters;  // the DCS parameters before 'q'
  std::vector<int> raster;
  std::map<int, std::vector<int>> registers;
  std::map<int, int> registerDefinitions;  // how many times each register was defined
  int width = 0;
  int height = 0;
  std::vector<int> colour;      // register per pixel, -1 where none painted
  std::vector<int> paintCount;  // times each pixel was painted
  bool paintedBelow = false;    // a sixel bit set outside width x height
  int bands = 0;                // bands begun (1 + the count of '-')

  int colourAt(int x, int y) const { return colour[static_cast<std::size_t>(y) * width + x]; }
  int paintsAt(int x, int y) const { return paintCount[static_cast<std::size_t>(y) * width + x]; }
};

inline int readSixelNumber(std::string_view body, std::size_t& i) {
  int value = 0;
  while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
    value = value * 10 + (body[i] - '0');
    ++i;
  }
  return value;
}

// Decodes DCS ... q ... ST onto a picture of width x height.
inline SixelImage decodeSixel(const std::string& data, int width, int height) {
  SixelImage image;
  image.width = width;
  image.height = height;
  if (data.rfind("\x1bP", 0) != 0 || data.size() < 4 || data.substr(data.size() - 2) != "\x1b\\") {
    image.error = "not DCS ... ST";
    return image;
  }
  const std::size_t q = data.find('q');
  image.parameters = data.substr(2, q - 2);
  const std::string_view body = std::string_view(data).substr(q + 1, data.size() - 2 - (q + 1));
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  image.colour.assign(pixels, -1);
  image.paintCount.assign(pixels, 0);
  image.bands = 1;
  int x = 0, band = 0, current = 0;
  std::size_t i = 0;
  auto paint = [&](char sixel, int count) {
    const int bits = sixel - '?';
    for (int n = 0; n < count; ++n, ++x) {
      for (int k = 0; k < 6; ++k) {
        if ((bits & (1 << k)) == 0) continue;
        const int y = band * 6 + k;
        if (y >= height || x >= width) {
          image.paintedBelow = true;
          continue;
        }
        image.colour[static_cast<std::size_t>(y) * width + x] = current;
        ++image.paintCount[static_cast<std::size_t>(y) * width + x];
      }
    }
  };
  while (i < body.size() && image.error.empty()) {
    const char ch = body[i];
    if (ch == '"') {
      ++i;
      for (int k = 0; k < 4; ++k) {
        image.raster.push_back(readSixelNumber(body, i));
        if (k < 3 && i < body.size() && body[i] == ';') ++i;
      }
    } else if (ch == '#') {
      ++i;
      const int n = readSixelNumber(body, i);
      if (i < body.size() && body[i] == ';') {
        std::vector<int> values;
        while (i < body.size() && body[i] == ';') {
          ++i;
          values.push_back(readSixelNumber(body, i));
        }
        image.registers[n] = values;
        ++image.registerDefinitions[n];
      } else {
        current = n;
      }
    } else if (ch == '!') {
      ++i;
      const int count = readSixelNumber(body, i);
      if (i >= body.size() || body[i] < '?' || body[i] > '~') {
        image.error = "repeat without a sixel";
      } else {
        paint(body[i++], count);
      }
    } else if (ch == '$') {
      x = 0;
      ++i;
    } else if (ch == '-') {
      x = 0;
      ++band;
      ++image.bands;
      ++i;
    } else if (ch >= '?' && ch <= '~') {
      paint(ch, 1);
      ++i;
    } else {
      image.error = "unexpected byte " + std::to_string(static_cast<unsigned char>(ch));
    }
  }
  return image;
}

}  // namespace graphics_test
