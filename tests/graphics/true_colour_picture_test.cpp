// The true-colour picture on a terminal: the kitty sequence carries exactly the picture's PNG
// (or its raw pixels where it has none), and the sixel image paints each pixel once in the
// nearest colour of the 6 x 7 x 6 levels, over a size that is not a multiple of a band.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/kitty_graphics.h"
#include "graphics/png_reader.h"
#include "graphics/true_colour_picture.h"
#include "kitty_decoder.h"
#include "sixel_decoder.h"

namespace {

using graphics_test::base64Decode;
using graphics_test::decodeSixel;
using graphics_test::KittyCommand;
using graphics_test::SixelImage;
using graphics_test::splitKitty;
using platform::TrueColourPicture;

void appendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// An 8-bit RGB PNG of the pixels, written by libpng.
std::string rgbPng(int width, int height, const std::vector<std::uint32_t>& pixels) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &bytes, appendPngBytes, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
      row[3 * x] = static_cast<png_byte>(p >> 16);
      row[3 * x + 1] = static_cast<png_byte>(p >> 8);
      row[3 * x + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// A picture of width x height covering `rows` rows, each pixel colour(x, y), with its PNG.
template <class Colour>
TrueColourPicture pictureOf(int width, int height, int rows, Colour colour) {
  TrueColourPicture picture;
  picture.width = width;
  picture.height = height;
  picture.rows = rows;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.pixels.push_back(colour(x, y));
  }
  picture.png = rgbPng(width, height, picture.pixels);
  return picture;
}

// Scrambled colours (every channel value, so every level and both sides of each level's
// boundaries), which compress badly; its height is not a multiple of 6.
TrueColourPicture scrambledPicture(int width, int height, int rows) {
  return pictureOf(width, height, rows, [](int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h & 0xFFFFFFu;
  });
}

// A few flat areas, as a graph has: long runs in every band.
TrueColourPicture flatPicture(int width, int height, int rows) {
  return pictureOf(width, height, rows, [&](int x, int y) {
    return x < width / 3 ? 0xFFFFFFu : y < height / 2 ? 0x548FEDu : 0x0D2E73u;
  });
}

// The payload of a kitty transmission, checked chunk by chunk: the keys on the first chunk
// only, m=1 on all but the last, each chunk's payload at most 4096 bytes and all but the last
// exactly that.
struct KittyTransmission {
  std::map<std::string, std::string> firstKeys;
  std::size_t chunks = 0;
  std::string bytes;
};

KittyTransmission kittyPayload(const std::string& data) {
  std::string error;
  const std::vector<KittyCommand> commands = splitKitty(data, error);
  EXPECT_EQ(error, "");
  if (commands.empty()) return {};
  KittyTransmission t{.firstKeys = commands.front().keys, .chunks = commands.size(), .bytes = {}};
  std::string payload;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const bool last = i + 1 == commands.size();
    EXPECT_EQ(commands[i].keys.at("m"), last ? "0" : "1") << i;
    if (i > 0) {
      EXPECT_EQ(commands[i].keys.size(), 1u) << "later chunks carry only m";
    }
    EXPECT_LE(commands[i].payload.size(), platform::kKittyChunkSize) << i;
    if (!last) {
      EXPECT_EQ(commands[i].payload.size(), platform::kKittyChunkSize) << i;
    }
    payload += commands[i].payload;
  }
  bool ok = false;
  t.bytes = base64Decode(payload, ok);
  EXPECT_TRUE(ok);
  return t;
}

TEST(TrueColourKitty, ChunksCarryExactlyThePicturesPng) {
  struct Case {
    TrueColourPicture picture;
    std::size_t leastChunks;
  };
  for (const Case& c : {Case{scrambledPicture(203, 97, 17), 20}, Case{flatPicture(640, 341, 17), 1},
                        Case{scrambledPicture(64, 30, 3), 2}}) {
    const TrueColourPicture& picture = c.picture;
    ASSERT_FALSE(picture.png.empty());
    const KittyTransmission t = kittyPayload(platform::encodeKittyPicture(picture));
    EXPECT_GE(t.chunks, c.leastChunks);
    const std::string last = t.chunks == 1 ? "0" : "1";
    EXPECT_EQ(t.firstKeys, (std::map<std::string, std::string>{{"a", "T"},
                                                              {"f", "100"},
                                                              {"c", "80"},
                                                              {"r", std::to_string(picture.rows)},
                                                              {"C", "1"},
                                                              {"q", "2"},
                                                              {"m", last}}));
    const std::string& png = t.bytes;
    ASSERT_EQ(png, picture.png);
    platform::PngImage image;
    ASSERT_EQ(platform::decodePng(png, image), "");
    ASSERT_EQ(image.width, picture.width);
    ASSERT_EQ(image.height, picture.height);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const std::uint32_t p = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
        ASSERT_EQ(image.at(x, y), (platform::Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                                 static_cast<std::uint8_t>(p)}))
            << x << "," << y;
      }
    }
  }
}

TEST(TrueColourKitty, APictureWithoutPngSendsItsRawPixels) {
  TrueColourPicture picture = scrambledPicture(50, 20, 4);
  picture.png.clear();
  const KittyTransmission t = kittyPayload(platform::encodeKittyPicture(picture));
  const std::map<std::string, std::string>& keys = t.firstKeys;
  const std::string& bytes = t.bytes;
  EXPECT_EQ(keys.at("f"), "24");
  EXPECT_EQ(keys.at("s"), "50");
  EXPECT_EQ(keys.at("v"), "20");
  EXPECT_EQ(keys.at("r"), "4");
  ASSERT_EQ(bytes.size(), picture.pixels.size() * 3);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const std::uint32_t p = picture.pixels[i];
    ASSERT_EQ(static_cast<std::uint8_t>(bytes[3 * i]), static_cast<std::uint8_t>(p >> 16)) << i;
    ASSERT_EQ(static_cast<std::uint8_t>(bytes[3 * i + 1]), static_cast<std::uint8_t>(p >> 8)) << i;
    ASSERT_EQ(static_cast<std::uint8_t>(bytes[3 * i + 2]), static_cast<std::uint8_t>(p)) << i;
  }
}

// The nearest of `levels` evenly spaced levels of 0..255 to a channel, by distance, in percent
// of the full channel.
int nearestLevelPercent(int channel, int levels) {
  int best = 0;
  for (int v = 1; v < levels; ++v) {
    if (std::fabs(v * 255.0 / (levels - 1) - channel) < std::fabs(best * 255.0 / (levels - 1) - channel)) best = v;
  }
  return static_cast<int>(std::lround(best * 100.0 / (levels - 1)));
}

TEST(TrueColourSixel, EachPixelOnceInTheNearestOfTheSixBySevenBySixColours) {
  for (const TrueColourPicture& picture : {scrambledPicture(203, 97, 17), flatPicture(640, 341, 17),
                                           scrambledPicture(7, 1, 1), scrambledPicture(31, 12, 1)}) {
    const std::string what = std::to_string(picture.width) + " x " + std::to_string(picture.height);
    const SixelImage image = decodeSixel(platform::encodeSixelPicture(picture), picture.width, picture.height);
    ASSERT_EQ(image.error, "") << what;
    EXPECT_EQ(image.raster, (std::vector<int>{1, 1, picture.width, picture.height})) << what;
    EXPECT_EQ(image.parameters, "9;1;0") << what;  // square pixels; unpainted ones kept
    EXPECT_FALSE(image.paintedBelow) << what;
    // No new band after the last: the cursor stays on the picture's last band.
    EXPECT_EQ(image.bands, (picture.height + 5) / 6) << what;
    // Each register defined once, in percent, and no two alike.
    std::set<std::tuple<int, int, int>> colours;
    for (const auto& [number, values] : image.registers) {
      EXPECT_EQ(image.registerDefinitions.at(number), 1) << what << " register " << number;
      ASSERT_EQ(values.size(), 4u) << what;
      EXPECT_EQ(values[0], 2) << what;  // RGB
      for (int k = 1; k <= 3; ++k) EXPECT_TRUE(values[k] >= 0 && values[k] <= 100) << what;
      colours.insert({values[1], values[2], values[3]});
    }
    EXPECT_EQ(colours.size(), image.registers.size()) << what;
    EXPECT_LE(image.registers.size(), 6u * 7u * 6u) << what;
    std::set<int> used;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        ASSERT_EQ(image.paintsAt(x, y), 1) << what << " at " << x << "," << y;
        const int reg = image.colourAt(x, y);
        ASSERT_TRUE(image.registers.count(reg)) << what << " at " << x << "," << y;
        used.insert(reg);
        const std::uint32_t p = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
        const std::vector<int> expected = {2, nearestLevelPercent(static_cast<int>(p >> 16 & 0xFF), 6),
                                           nearestLevelPercent(static_cast<int>(p >> 8 & 0xFF), 7),
                                           nearestLevelPercent(static_cast<int>(p & 0xFF), 6)};
        ASSERT_EQ(image.registers.at(reg), expected) << what << " at " << x << "," << y << " pixel " << std::hex << p;
      }
    }
    // Only the colours the picture uses are defined.
    EXPECT_EQ(used.size(), image.registers.size()) << what;
  }
}

}  // namespace
