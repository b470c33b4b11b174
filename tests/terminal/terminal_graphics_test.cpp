/*
 * Checks how a picture reaches the terminal: which queries are sent, how the answers choose a
 * protocol and a cell size, and what is then drawn. The answers arrive mixed with typed keys, so
 * the tests also require that removing them leaves the keys intact. The last tests render a
 * framebuffer, either as an inline Kitty or Sixel image or as a screen of text cells for terminals
 * with neither.
 */
#include "terminal/terminal_graphics.h"

#include <gtest/gtest.h>

#include <optional>

#include "graphics/kitty_graphics.h"

namespace platform {
namespace {

struct ReplyCase {
  const char* name;
  std::string replies;
  GraphicsProtocol protocol;
};

class Replies : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(Replies, ProtocolComesFromTheTerminalsAnswers) {
  EXPECT_EQ(protocolFromReplies(GetParam().replies), GetParam().protocol) << GetParam().name;
  EXPECT_TRUE(graphicsRepliesComplete(GetParam().replies)) << GetParam().name;
}

// A Kitty OK wins even when Sixel is offered too. Otherwise a 4 among the device attributes
// selects Sixel, as in "?62;4;6;22c". With neither, as after a Kitty error or with "?62;1;6c", the
// choice falls to Blocks.
INSTANTIATE_TEST_SUITE_P(
    Table, Replies,
    ::testing::Values(ReplyCase{"kitty", "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", GraphicsProtocol::Kitty},
                      ReplyCase{"kitty and sixel", "\x1b_Gi=31;OK\x1b\\\x1b[?62;4;22c", GraphicsProtocol::Kitty},
                      ReplyCase{"sixel", "\x1b[?62;4;6;22c", GraphicsProtocol::Sixel},
                      ReplyCase{"tmux", "\x1b[?1;2c", GraphicsProtocol::Blocks},
                      ReplyCase{"kitty error", "\x1b_Gi=31;ENOTSUPPORTED\x1b\\\x1b[?62;22c", GraphicsProtocol::Blocks},
                      ReplyCase{"plain vt220", "\x1b[?62;1;6c", GraphicsProtocol::Blocks}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

// The device attributes answer closes the exchange, so a Kitty OK alone is not enough, nor is an
// attributes answer still without its final c.
TEST(GraphicsReplies, IncompleteUntilTheDeviceAttributesArrive) {
  EXPECT_FALSE(graphicsRepliesComplete(""));
  EXPECT_FALSE(graphicsRepliesComplete("\x1b_Gi=31;OK\x1b\\"));
  EXPECT_FALSE(graphicsRepliesComplete("\x1b[?62;4"));
}

TEST(GraphicsReplies, KeysTypedMeanwhileSurvive) {
  EXPECT_EQ(withoutGraphicsReplies("2\x1b_Gi=31;OK\x1b\\x\x1b[?62;4;22c\r"), "2x\r");
  EXPECT_EQ(withoutGraphicsReplies("\x1b[A"), "\x1b[A");  // an arrow key is not an answer
  EXPECT_EQ(withoutGraphicsReplies("\x1b[?1;2c"), "");
}

// The device attributes query must stay last: its answer marks the replies as complete, and a
// query sent after it could be answered once reading had stopped.
TEST(GraphicsQueries, AskKittyThenTheCellSizeThenDeviceAttributes) {
  const std::string queries = graphicsQueries();
  EXPECT_EQ(queries.find(kittyQuery()), 0u);
  EXPECT_EQ(queries.find("\x1b[16t"), kittyQuery().size());
  EXPECT_EQ(queries.substr(queries.size() - primaryDeviceAttributesQuery().size()), primaryDeviceAttributesQuery());
}

// In "6;20;10t" the 20 is the height and the 10 the width, the reverse of the order in PixelSize.
// A zero size, a missing number or a missing final t gives no value.
TEST(GraphicsReplies, TheCellSizeIsHeightThenWidth) {
  struct Case {
    std::string replies;
    std::optional<PixelSize> cell;
  };
  const Case cases[] = {
      {"\x1b_Gi=31;OK\x1b\\\x1b[6;20;10t\x1b[?62;4c", PixelSize{.width = 10, .height = 20}},
      {"\x1b[6;17;8t", PixelSize{.width = 8, .height = 17}},
      {"\x1b[?62;4c", std::nullopt},            // not answered
      {"\x1b[6;0;0t\x1b[?62;4c", std::nullopt},  // answered without a size
      {"\x1b[6;20t", std::nullopt},
      {"\x1b[6;20;10", std::nullopt},
      {"\x1b[4;400;800t", std::nullopt},         // the text area, another answer
  };
  for (const Case& c : cases) {
    const std::optional<PixelSize> cell = cellPixelsFromReplies(c.replies);
    // An ASSERT, because the comparisons below read c.cell, which must hold a value whenever cell
    // does. The substr(1) drops the leading ESC from the failure message.
    ASSERT_EQ(cell.has_value(), c.cell.has_value()) << c.replies.substr(1);
    if (cell) {
      EXPECT_EQ(cell->width, c.cell->width) << c.replies.substr(1);
      EXPECT_EQ(cell->height, c.cell->height) << c.replies.substr(1);
    }
  }
  EXPECT_EQ(withoutGraphicsReplies("a\x1b[6;20;10tb\x1b[?62;4c"), "ab");
  // It starts like a cell size answer but ends in x, so it is kept whole.
  EXPECT_EQ(withoutGraphicsReplies("\x1b[6;20x"), "\x1b[6;20x");
}

// The cursor is hidden before anything else is sent. The Kitty image is recognised by its ESC _G
// opening and the Sixel image by ESC P.
TEST(InlineImage, ClearsHomesAndCarriesTheImage) {
  Framebuffer framebuffer;
  const std::string kitty = inlineImage(framebuffer, GraphicsProtocol::Kitty);
  EXPECT_EQ(kitty.find("\x1b[?25l"), 0u);
  EXPECT_NE(kitty.find("\x1b_G"), std::string::npos);
  const std::string sixel = inlineImage(framebuffer, GraphicsProtocol::Sixel);
  EXPECT_NE(sixel.find("\x1bP"), std::string::npos);
}

TEST(BlockScreen, TextCellsAndLinesShowInTheCells) {
  Framebuffer framebuffer;
  framebuffer.setBackgroundColour(15);
  framebuffer.setDrawColour(4);
  framebuffer.clear();
  framebuffer.line(50, 150, 600, 150);
  framebuffer.locate(15, 10);
  framebuffer.print("Distribucion normal");
  const TextScreen screen = blockScreen(framebuffer);
  // The text starts in column 10, so the nine columns before it are skipped.
  EXPECT_EQ(screen.rowText(15).substr(9), "Distribucion normal");
  EXPECT_EQ(screen.at(15, 10).fg, 4);
  // Pixel row 150 lies in text row 11 (rows 140..153); column 300 in text column 38.
  EXPECT_NE(screen.at(11, 38).ch, U' ');
  EXPECT_EQ(screen.at(11, 38).bg, 15);
  // Text row 5 lies well above the line, so its cell stays blank; a conversion that marked every
  // cell would fail here.
  EXPECT_EQ(screen.at(5, 38).ch, U' ');
}

}  // namespace
}  // namespace platform
