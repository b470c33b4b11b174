// Terminal devices of the graphics screen: sixel and kitty encodings, the replies that tell
// which one a terminal has, and the braille picture for terminals without either.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "graphics_test_scenes.h"
#include "kitty_decoder.h"
#include "sixel_decoder.h"
#include "graphics/block_picture.h"
#include "graphics/kitty_graphics.h"
#include "graphics/palette.h"
#include "graphics/png_reader.h"
#include "graphics/sixel_encoder.h"

namespace {

using graphics_test::base64Decode;
using graphics_test::decodeSixel;
using graphics_test::KittyCommand;
using graphics_test::SixelImage;
using graphics_test::splitKitty;
using platform::Framebuffer;

// ---------------------------------------------------------------- sixel

TEST(SixelEncoder, DecodesBackToTheFramebuffer) {
  // Both scenes go through the encoder and an independent decoder, so the test fixes the resulting
  // picture and not the exact bytes chosen to encode it.
  for (const Framebuffer& fb : {graphics_test::graphLikeScreen(), graphics_test::everyColourScreen()}) {
    const std::string sixel = platform::encodeSixel(fb);
    const SixelImage image = decodeSixel(sixel, 640, 350);
    ASSERT_EQ(image.error, "");
    // The raster attributes give a pixel aspect ratio of 1 to 1, then the width and height in
    // pixels.
    EXPECT_EQ(image.raster, (std::vector<int>{1, 1, 640, 350}));
    // Sixel bands are six rows high, so 59 bands reach down to row 353. Nothing may be painted in
    // rows 350 to 353, which lie below the picture.
    EXPECT_FALSE(image.paintedBelow);
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        // Exactly one paint per pixel rules out both gaps and one colour being laid over another.
        // The decoded arrays are stored row by row, hence the index y * 640 + x.
        ASSERT_EQ(image.paintCount[y * 640 + x], 1) << x << "," << y;
        ASSERT_EQ(image.colour[y * 640 + x], fb.pixel(x, y)) << x << "," << y;
      }
    }
  }
}

// Sixel colour registers take percentages, while the palette has components from 0 to 255. Adding
// 127 before dividing by 255 rounds to the nearest percent: 170 gives 17127 / 255, which is 67.
TEST(SixelEncoder, DefinesTheSixteenPaletteColoursInPercent) {
  const SixelImage image = decodeSixel(platform::encodeSixel(graphics_test::graphLikeScreen()), 640, 350);
  ASSERT_EQ(image.registers.size(), 16u);
  for (int c = 0; c < 16; ++c) {
    const std::vector<int>& reg = image.registers.at(c);
    // Guards the four reads below from running past a short register definition.
    ASSERT_EQ(reg.size(), 4u);
    EXPECT_EQ(reg[0], 2);  // RGB
    const platform::Rgb rgb = platform::kPalette[c];
    EXPECT_EQ(reg[1], (rgb.r * 100 + 127) / 255) << c;
    EXPECT_EQ(reg[2], (rgb.g * 100 + 127) / 255) << c;
    EXPECT_EQ(reg[3], (rgb.b * 100 + 127) / 255) << c;
  }
  // The loop compares against kPalette itself and would follow a change in it. These two literal
  // entries pin colours 4 and 15 on their own.
  EXPECT_EQ(image.registers.at(4), (std::vector<int>{2, 67, 0, 0}));
  EXPECT_EQ(image.registers.at(15), (std::vector<int>{2, 100, 100, 100}));
}

TEST(SixelEncoder, BlankScreenIsOneRunPerBand) {
  Framebuffer fb;
  fb.clear();
  fb.setBackgroundColour(15);
  const std::string sixel = platform::encodeSixel(fb);
  std::string expectedBody;
  for (int band = 0; band < 58; ++band) {
    // Selects register 15 and repeats one character 640 times. A sixel character is 63 plus its
    // six row bits, so '~' (126) sets all six rows, and '-' moves on to the next band.
    expectedBody += "#15!640~-";
  }
  // 'B' is 66, or 63 + 3, so only the top two rows of the band are set. No '-' follows, since
  // there is no further band.
  expectedBody += "#15!640B";  // the last band holds pixel rows 348 and 349 only
  // Without this, a result that is too short would make the unsigned subtraction below wrap round
  // and substr throw.
  ASSERT_GT(sixel.size(), expectedBody.size() + 2);
  // Only the tail is compared, up to the closing ESC and backslash, which leaves the colour
  // definitions ahead of it to the test above.
  EXPECT_EQ(sixel.substr(sixel.size() - expectedBody.size() - 2), expectedBody + "\x1b\\");
  EXPECT_EQ(sixel.rfind("\x1bP", 0), 0u);
}

// ---------------------------------------------------------------- kitty

TEST(KittyGraphics, Base64MatchesTheStandardVectors) {
  // Lengths 0 to 6 go through the endings with no, two and one '=' sign. The last case needs an
  // explicit length because it starts with a zero byte; its bits also yield both '/' and '+', the
  // two characters that are neither letters nor digits.
  const std::vector<std::pair<std::string, std::string>> cases = {{"", ""},
                                                                  {"f", "Zg=="},
                                                                  {"fo", "Zm8="},
                                                                  {"foo", "Zm9v"},
                                                                  {"foob", "Zm9vYg=="},
                                                                  {"fooba", "Zm9vYmE="},
                                                                  {"foobar", "Zm9vYmFy"},
                                                                  {std::string("\x00\xFF\xFE", 3), "AP/+"}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(platform::base64Encode(plain), encoded);
  }
}

TEST(KittyGraphics, ChunksCarryThePngOfTheFramebuffer) {
  struct Case {
    Framebuffer fb;
    // A lower bound, so that a change in compression does not break the test while the busy
    // picture still has to be split.
    std::size_t leastChunks;
  };
  // The graph compresses into one chunk; the busy picture needs many.
  for (const Case& c : {Case{graphics_test::graphLikeScreen(), 1}, Case{graphics_test::everyColourScreen(), 20}}) {
    const Framebuffer& fb = c.fb;
    const std::string data = platform::encodeKitty(fb);
    std::string error;
    const std::vector<KittyCommand> commands = splitKitty(data, error);
    ASSERT_EQ(error, "");
    ASSERT_GE(commands.size(), c.leastChunks);
    const auto& first = commands.front().keys;
    // In the kitty protocol a=T sends and shows the image at once, f=100 marks the data as PNG, c
    // and r scale it to 80 by 25 cells, q=2 silences the replies and C=1 leaves the cursor where
    // it was.
    EXPECT_EQ(first.at("a"), "T");
    EXPECT_EQ(first.at("f"), "100");
    EXPECT_EQ(first.at("c"), "80");
    EXPECT_EQ(first.at("r"), "25");
    EXPECT_EQ(first.at("q"), "2");
    EXPECT_EQ(first.at("C"), "1");
    std::string payload;
    for (std::size_t i = 0; i < commands.size(); ++i) {
      const bool last = i + 1 == commands.size();
      // m=1 announces that more data follows, and m=0 on the last chunk ends the image. A picture
      // that fits one chunk therefore carries m=0 at once.
      EXPECT_EQ(commands[i].keys.at("m"), last ? "0" : "1") << i;
      if (i > 0) {
        EXPECT_EQ(commands[i].keys.size(), 1u) << "later chunks carry only m";
      }
      EXPECT_LE(commands[i].payload.size(), platform::kKittyChunkSize);
      if (!last) {
        // Every chunk but the last must be full; only the last may be shorter.
        EXPECT_EQ(commands[i].payload.size(), platform::kKittyChunkSize);
      }
      // The chunks are pieces of one base64 text, so they are joined first and decoded once.
      payload += commands[i].payload;
    }
    bool ok = false;
    const std::string png = base64Decode(payload, ok);
    ASSERT_TRUE(ok);
    platform::PngImage image;
    ASSERT_EQ(platform::decodePng(png, image), "");
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 350);
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        // The PNG holds real colours, so each screen pixel is looked up in the palette before
        // comparing.
        ASSERT_EQ(image.at(x, y), platform::kPalette[fb.pixel(x, y)]) << x << "," << y;
      }
    }
  }
}

TEST(KittyGraphics, QueryAndDeleteAreSingleQuietCommands) {
  std::string error;
  const auto query = splitKitty(platform::kittyQuery(), error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(query.size(), 1u);
  // a=q asks the terminal to try an image without keeping it. The image is the smallest possible,
  // 1 by 1 pixel at 24 bits, so three bytes of data are enough.
  EXPECT_EQ(query[0].keys.at("a"), "q");
  EXPECT_EQ(query[0].keys.at("i"), std::to_string(platform::kKittyQueryId));
  EXPECT_EQ(query[0].keys.at("s"), "1");
  EXPECT_EQ(query[0].keys.at("v"), "1");
  EXPECT_EQ(query[0].keys.at("f"), "24");
  bool ok = false;
  EXPECT_EQ(base64Decode(query[0].payload, ok), std::string(3, '\0'));  // one RGB pixel
  EXPECT_TRUE(ok);
  // An id passed by the caller replaces the default kKittyQueryId.
  EXPECT_EQ(splitKitty(platform::kittyQuery(7), error)[0].keys.at("i"), "7");
  const auto remove = splitKitty(platform::kittyDeleteAll(), error);
  ASSERT_EQ(remove.size(), 1u);
  EXPECT_EQ(remove[0].keys.at("a"), "d");
  EXPECT_EQ(remove[0].keys.at("q"), "2");
}

// A reply counts only if it is whole, names the wanted id and says exactly OK. Other text around
// it, other keys beside the id and replies for other ids are skipped.
TEST(KittyGraphics, ReplyParserFindsOnlyTheOkForItsId) {
  struct Case {
    std::string reply;
    bool ok;
  };
  // The ids 311 and 3 and the word OKAY fail a parser that compares only the beginning, and "ii"
  // fails one that searches for "i=" anywhere. The last case is cut to 11 of its 12 bytes, so the
  // closing ESC has arrived but its backslash has not.
  const std::vector<Case> cases = {
      {"\x1b_Gi=31;OK\x1b\\", true},
      {"abc\x1b[?62;c\x1b_Gi=31;OK\x1b\\xyz", true},
      {"\x1b_Gp=4,i=31;OK\x1b\\", true},
      {"\x1b_Gi=32;OK\x1b\\\x1b_Gi=31;OK\x1b\\", true},
      {"\x1b_Gi=31;ENOTSUPPORTED:no such thing\x1b\\", false},
      {"\x1b_Gi=32;OK\x1b\\", false},
      {"\x1b_Gi=311;OK\x1b\\", false},
      {"\x1b_Gi=3;OK\x1b\\", false},
      {"\x1b_Gi=31;OKAY\x1b\\", false},
      {"\x1b_Gi=31;OK", false},
      {"\x1b_Gi=31OK\x1b\\", false},
      {"\x1b_Gii=31;OK\x1b\\", false},
      {"\x1b[?62;4;22c", false},
      {"", false},
      {std::string("\x1b_Gi=31;OK\x1b\\", 11), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::kittyReplyOk(c.reply), c.ok) << c.reply.substr(1);
  }
  EXPECT_TRUE(platform::kittyReplyOk("\x1b_Gi=7;OK\x1b\\", 7));
}

// The first number of the reply is the terminal's class, so a 4 counts only from the second number
// on. Numbers are compared whole: 14, 24 and 44 do not contain attribute 4.
TEST(DeviceAttributes, SixelIsAttributeFourOfAnExtendedReply) {
  struct Case {
    std::string reply;
    bool sixel;
    bool complete;
  };
  // An unfinished reply followed by a new ESC must not hide the complete one after it. Replies
  // without '?' or with '>' are of another kind. A class number too large for an int must not
  // upset the attributes that follow.
  const std::vector<Case> cases = {
      {"\x1b[?62;4;22c", true, true},
      {"\x1b[?64;1;2;4;6;9;15;18;21;22c", true, true},
      {"\x1b[?61;4;6;7;14;21;22c", true, true},
      {"\x1b[?63;1;2;3;4;7;29c", true, true},
      {"\x1b[?65;1;9c", false, true},
      {"\x1b[?62;c", false, true},
      {"\x1b[?62;14;22c", false, true},
      {"\x1b[?62;24;44c", false, true},
      {"\x1b[?1;2c", false, true},
      {"\x1b[?4;6c", false, true},  // an old terminal class, not an attribute
      {"\x1b[?6c", false, true},
      {"\x1b[?c", false, true},
      {"\x1b_Gi=31;OK\x1b\\\x1b[?62;4c", true, true},
      {"garbage\x1b[?62;4;22cmore", true, true},
      {"\x1b[?6\x1b[?62;4c", true, true},
      {"\x1b[?62;4", false, false},
      {"\x1b[?62;4x", false, false},
      {"\x1b[>41;353;0c", false, false},
      {"\x1b[62;4c", false, false},
      {"", false, false},
      {"\x1b[?99999999999999;4c", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::deviceAttributesSayGraphics(c.reply), c.sixel) << c.reply.substr(1);
    // Completeness is a separate answer: a reply such as "ESC [?62;c" has arrived in full and
    // still reports no graphics.
    EXPECT_EQ(platform::deviceAttributesReplyComplete(c.reply), c.complete) << c.reply.substr(1);
  }
  EXPECT_EQ(platform::primaryDeviceAttributesQuery(), "\x1b[c");
}

// ---------------------------------------------------------------- block picture

unsigned dotsOf(const platform::BlockCell& cell) {
  // The 256 braille patterns follow the blank one, and the offset from it holds one bit per dot.
  // Any other character, such as a space or legend text, counts as having no dots.
  if (cell.ch < platform::kBrailleBlank || cell.ch > platform::kBrailleBlank + 0xFF) {
    return 0;
  }
  return cell.ch - platform::kBrailleBlank;
}

TEST(BlockPicture, ShowsAxesCurveAndLegend) {
  const Framebuffer fb = graphics_test::graphLikeScreen();
  const platform::BlockPicture picture = platform::makeBlockPicture(fb);

  // Horizontal axis on pixel row 150: text row 11, third dot row (bits 3 and 6) in every
  // cell it crosses from column 8 (pixels 56-63) to column 75 (pixels 592-599).
  for (int col = 8; col <= 75; ++col) {
    // Cell row 11 starts at pixel row 140, so row 150 is offset 10 and falls in the third dot row.
    // The mask ignores other dots, since the curve or the other axis may share the cell.
    EXPECT_EQ(dotsOf(picture.at(11, col)) & 0x24u, 0x24u) << col;
    EXPECT_EQ(picture.at(11, col).fg, 4);
  }
  // Vertical axis in pixel column 50: left dot column of text column 7 from row 2 to 10.
  for (int row = 2; row <= 10; ++row) {
    // Column 7 covers pixels 48 to 55, so pixel column 50 lies in its left half. The bits 01, 02,
    // 04 and 40 of the left dots add up to 47.
    EXPECT_EQ(dotsOf(picture.at(row, 7)) & 0x47u, 0x47u) << row;
  }
  // The curve's peak, 120 pixels above the axis at pixel row 30: text row 3.
  EXPECT_NE(dotsOf(picture.at(3, 38)), 0u);
  // Legend text shows as itself, in the drawing colour on the background.
  const std::u32string legend = U"Distribucion normal";
  for (std::size_t i = 0; i < legend.size(); ++i) {
    const platform::BlockCell& cell = picture.at(15, 10 + static_cast<int>(i));
    if (legend[i] == U' ') {
      EXPECT_EQ(cell.ch, U' ');
    } else {
      EXPECT_EQ(cell, (platform::BlockCell{legend[i], 4, 15})) << i;
    }
  }
  EXPECT_EQ(picture.at(16, 10).ch, U'µ');
  EXPECT_EQ(picture.at(16, 19).ch, U'σ');
  EXPECT_EQ(picture.at(17, 10).ch, U'X');
  // Far from everything: a blank on the background.
  EXPECT_EQ(picture.at(24, 40), (platform::BlockCell{U' ', 4, 15}));
}

TEST(BlockPicture, EverySetPixelSetsItsDotAndEveryDotHasAPixel) {
  for (const Framebuffer& fb : {graphics_test::graphLikeScreen(), graphics_test::everyColourScreen()}) {
    const platform::BlockPicture picture = platform::makeBlockPicture(fb);
    // Fourteen pixel rows do not divide evenly into four dot rows, so the dots cover 4, 3, 4 and 3
    // rows.
    static constexpr int kDotRowOfPixelRow[14] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};
    // Braille numbers the top three dots of each column first and adds the bottom pair last, which
    // is why the bottom row is 40 and 80.
    static constexpr unsigned kBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= 80; ++col) {
        // A cell with remembered text shows that character and not dots, so it is left out here.
        if (fb.textAt(row, col) != U' ') {
          continue;
        }
        unsigned expected = 0;
        for (int py = 0; py < 14; ++py) {
          for (int px = 0; px < 8; ++px) {
            if (fb.pixel(8 * (col - 1) + px, 14 * (row - 1) + py) != fb.backgroundColour()) {
              // One differing pixel is enough to set a dot. Pixel row 9, column 5 of a cell
              // belongs to dot row 2 on the right side, which is bit 20.
              expected |= kBit[kDotRowOfPixelRow[py]][px / 4];
            }
          }
        }
        const platform::BlockCell& cell = picture.at(row, col);
        ASSERT_EQ(dotsOf(cell), expected) << row << "," << col;
        // A cell without dots must be an ordinary space, not the blank braille character.
        ASSERT_EQ(cell.ch == U' ', expected == 0) << row << "," << col;
      }
    }
  }
}

TEST(BlockPicture, OnePixelLinesNeverVanish) {
  // A horizontal line one pixel thin at each pixel row of a cell, and a vertical one at each
  // pixel column, each on its own screen.
  static constexpr unsigned kRowBits[14] = {0x09, 0x09, 0x09, 0x09, 0x12, 0x12, 0x12,
                                            0x24, 0x24, 0x24, 0x24, 0xC0, 0xC0, 0xC0};
  for (int py = 0; py < 14; ++py) {
    Framebuffer fb;
    fb.clear();
    fb.setBackgroundColour(15);
    fb.setDrawColour(4);
    // Rows 70 to 83 make up text row 6, so py moves the line through that cell. Both dots of the
    // row must show: 01 and 08 give 09 for the first four.
    fb.line(0, 14 * 5 + py, 639, 14 * 5 + py);
    const platform::BlockPicture picture = platform::makeBlockPicture(fb);
    for (int col = 1; col <= 80; ++col) {
      ASSERT_EQ(dotsOf(picture.at(6, col)), kRowBits[py]) << py << " " << col;
    }
  }
  for (int px = 0; px < 8; ++px) {
    Framebuffer fb;
    fb.clear();
    fb.setBackgroundColour(15);
    fb.setDrawColour(4);
    fb.line(8 * 20 + px, 0, 8 * 20 + px, 349);
    const platform::BlockPicture picture = platform::makeBlockPicture(fb);
    for (int row = 1; row <= 25; ++row) {
      // Columns 160 to 167 make up text column 21. The first four light the left dots, 47, and the
      // others the right dots, B8.
      ASSERT_EQ(dotsOf(picture.at(row, 21)), px < 4 ? 0x47u : 0xB8u) << px << " " << row;
    }
  }
}

// The cell has 16 pixels in colour 2 and one in colour 4, which was drawn last and is still the
// drawing colour. The count decides, and the 95 background pixels take no part in it.
TEST(BlockPicture, CellColourIsTheCommonestDrawnColour) {
  Framebuffer fb;
  fb.clear();
  fb.setBackgroundColour(15);
  fb.setDrawColour(2);
  fb.line(0, 0, 7, 0);
  fb.line(0, 1, 7, 1);
  fb.setDrawColour(4);
  fb.setPoint(3, 5);
  const platform::BlockPicture picture = platform::makeBlockPicture(fb);
  EXPECT_EQ(picture.at(1, 1).fg, 2);
  EXPECT_EQ(picture.at(1, 1).bg, 15);
}

}  // namespace
