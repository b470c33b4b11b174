#include "terminal/terminal_graphics.h"

#include "graphics/block_picture.h"
#include "graphics/kitty_graphics.h"
#include "graphics/sixel_encoder.h"

namespace platform {

std::string graphicsQueries() { return kittyQuery() + primaryDeviceAttributesQuery(); }

bool graphicsRepliesComplete(std::string_view replies) { return deviceAttributesReplyComplete(replies); }

GraphicsProtocol protocolFromReplies(std::string_view replies) {
  if (kittyReplyOk(replies)) return GraphicsProtocol::Kitty;
  if (deviceAttributesSayGraphics(replies)) return GraphicsProtocol::Sixel;
  return GraphicsProtocol::Blocks;
}

std::string withoutGraphicsReplies(std::string_view bytes) {
  std::string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] == '\x1b' && i + 1 < bytes.size()) {
      if (bytes[i + 1] == '_') {
        // APC ... ST (ESC \), the kitty answer.
        const std::size_t end = bytes.find("\x1b\\", i + 2);
        if (end != std::string_view::npos) {
          i = end + 2;
          continue;
        }
      } else if (bytes[i + 1] == '[' && i + 2 < bytes.size() && bytes[i + 2] == '?') {
        // CSI ? ... c, the device attributes.
        std::size_t j = i + 3;
        while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';')) ++j;
        if (j < bytes.size() && bytes[j] == 'c') {
          i = j + 1;
          continue;
        }
      }
    }
    out.push_back(bytes[i]);
    ++i;
  }
  return out;
}

std::string inlineImage(const Framebuffer& framebuffer, GraphicsProtocol protocol) {
  std::string out = "\x1b[?25l\x1b[0m\x1b[2J\x1b[H";
  if (protocol == GraphicsProtocol::Kitty) {
    out += kittyDeleteAll();
    out += encodeKitty(framebuffer);
  } else if (protocol == GraphicsProtocol::Sixel) {
    out += encodeSixel(framebuffer);
  }
  return out;
}

TextScreen blockScreen(const Framebuffer& framebuffer) {
  const BlockPicture picture = makeBlockPicture(framebuffer);
  TextScreen screen;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      const BlockCell& cell = picture.at(row, col);
      screen.setColours(cell.fg, cell.bg);
      screen.putAt(row, col, cell.ch);
    }
  }
  screen.locate(TextScreen::kRows, TextScreen::kCols);
  return screen;
}

}  // namespace platform
