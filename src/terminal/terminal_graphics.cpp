/*
 * Asks a terminal which kind of picture it can show, reads its answers out of the returned bytes,
 * and builds the picture in the form chosen. The bytes that answer graphicsQueries() are judged
 * complete by graphicsRepliesComplete(), then serve three independent readings: the protocol, the
 * cell size, and the user's own keys with the answers cut out. Kitty and sixel pictures come from
 * inlineImage() as terminal output, while Blocks has its picture from blockScreen() as a text
 * screen. No state is kept between calls.
 */
#include "terminal/terminal_graphics.h"

#include "graphics/block_picture.h"
#include "graphics/kitty_graphics.h"
#include "graphics/sixel_encoder.h"

namespace platform {

namespace {

constexpr std::string_view kCellSizeQuery = "\x1b[16t";
constexpr std::string_view kCellSizeReply = "\x1b[6;";

// The numbers "a;b" of a cell size reply that starts at `start` ("ESC [ 6 ; a ; b t"), and the
// position after it; nothing where the bytes there are not such a reply.
std::optional<std::pair<PixelSize, std::size_t>> cellSizeReplyAt(std::string_view bytes, std::size_t start) {
  // substr shortens the piece at the end of the bytes, so a prefix that is cut off compares
  // unequal. `start` must not exceed bytes.size(), or substr throws.
  if (bytes.substr(start, kCellSizeReply.size()) != kCellSizeReply) return std::nullopt;
  std::size_t i = start + kCellSizeReply.size();
  int numbers[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    const std::size_t first = i;
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') {
      // Once a number has six digits the rest are consumed but not added, so it stays at 999999 or
      // less and the int cannot overflow.
      if (numbers[k] < 100000) numbers[k] = numbers[k] * 10 + (bytes[i] - '0');
      ++i;
    }
    // Each number needs at least one digit and its own terminator; a reply cut short by the end of
    // the bytes is refused too.
    if (i == first || i >= bytes.size() || bytes[i] != (k == 0 ? ';' : 't')) return std::nullopt;
    ++i;
  }
  // The height comes first on the wire: "ESC [ 6 ; 20 ; 10 t" gives width 10 and height 20.
  return std::make_pair(PixelSize{.width = numbers[1], .height = numbers[0]}, i);
}

}  // namespace

std::string graphicsQueries() { return kittyQuery() + std::string(kCellSizeQuery) + primaryDeviceAttributesQuery(); }

std::optional<PixelSize> cellPixelsFromReplies(std::string_view replies) {
  // After a malformed or zero-sized reply the search resumes one byte further on, so a valid reply
  // behind it is still found.
  for (std::size_t start = replies.find(kCellSizeReply); start != std::string_view::npos;
       start = replies.find(kCellSizeReply, start + 1)) {
    if (const auto reply = cellSizeReplyAt(replies, start); reply && reply->first.width > 0 && reply->first.height > 0) {
      return reply->first;
    }
  }
  return std::nullopt;
}

bool graphicsRepliesComplete(std::string_view replies) { return deviceAttributesReplyComplete(replies); }

GraphicsProtocol protocolFromReplies(std::string_view replies) {
  // Kitty wins where the terminal reports both protocols; Blocks is what remains when neither
  // check holds.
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
        // Without its terminator the sequence is not skipped: the ESC is copied as ordinary input
        // and the scan goes on from the next byte.
        if (end != std::string_view::npos) {
          i = end + 2;
          continue;
        }
      } else if (const auto reply = cellSizeReplyAt(bytes, i)) {
        // CSI 6 ; height ; width t, the cell size.
        i = reply->second;
        continue;
      } else if (bytes[i + 1] == '[' && i + 2 < bytes.size() && bytes[i + 2] == '?') {
        // CSI ? ... c, the device attributes.
        std::size_t j = i + 3;
        while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';')) ++j;
        // Only the final 'c' marks an answer: "ESC [ ? 1 ; 2 c" is dropped whole, while the same
        // start with another final letter is kept.
        if (j < bytes.size() && bytes[j] == 'c') {
          i = j + 1;
          continue;
        }
      }
    }
    // Everything unrecognised is kept byte by byte, including a lone ESC at the end and key
    // sequences such as "ESC [ A".
    out.push_back(bytes[i]);
    ++i;
  }
  return out;
}

std::string inlineImage(const Framebuffer& framebuffer, GraphicsProtocol protocol) {
  // Hides the cursor, resets the colours, clears the screen and homes the cursor, so the image
  // starts in the top-left corner. For Blocks this prefix is the whole result.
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
      // The colours must be set before putAt(), which stamps the cell with the current ones.
      screen.setColours(cell.fg, cell.bg);
      screen.putAt(row, col, cell.ch);
    }
  }
  screen.locate(TextScreen::kRows, TextScreen::kCols);
  return screen;
}

}  // namespace platform
