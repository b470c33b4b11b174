/*
 * Builds the escape sequences that show a picture through the kitty graphics protocol, and reads a
 * terminal's answers to the support queries. A framebuffer is encoded as a PNG, or as raw RGB
 * bytes when that fails; the result is turned into base64 and cut into chunks, each wrapped in its
 * own sequence. The reply functions keep no state: they scan whatever bytes they are given, so a
 * caller can gather input and ask again with the longer text.
 */
#include "graphics/kitty_graphics.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "graphics/palette.h"
#include "graphics/png_writer.h"

namespace platform {

namespace {

constexpr std::string_view kApcStart = "\x1b_G";
constexpr std::string_view kStringTerminator = "\x1b\\";

// Drops the top byte of each pixel and writes red, green, blue, so 0xAA5500 becomes the bytes AA
// 55 00.
std::string rgbBytes(std::span<const std::uint32_t> pixels) {
  std::string bytes;
  bytes.reserve(pixels.size() * 3);
  for (const std::uint32_t p : pixels) {
    bytes += static_cast<char>((p >> 16) & 0xFF);
    bytes += static_cast<char>((p >> 8) & 0xFF);
    bytes += static_cast<char>(p & 0xFF);
  }
  return bytes;
}

// The framebuffer's colours, 0xRRGGBB row by row.
std::vector<std::uint32_t> truePixels(const Framebuffer& framebuffer) {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(Framebuffer::kWidth) * Framebuffer::kHeight);
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    for (int x = 0; x < Framebuffer::kWidth; ++x) {
      const Rgb colour = kPalette[framebuffer.pixel(x, y)];
      pixels.push_back(static_cast<std::uint32_t>(colour.r) << 16 | static_cast<std::uint32_t>(colour.g) << 8 |
                       colour.b);
    }
  }
  return pixels;
}

// The parameters "6x;a;b;..." of every "ESC [ ? ... c" in the bytes.
std::vector<std::vector<int>> deviceAttributeReplies(std::string_view bytes) {
  std::vector<std::vector<int>> replies;
  std::size_t start = 0;
  while ((start = bytes.find("\x1b[?", start)) != std::string_view::npos) {
    std::size_t i = start + 3;
    std::vector<int> parameters;
    int value = 0;
    bool haveDigit = false;
    bool wellFormed = true;
    for (; i < bytes.size(); ++i) {
      const char ch = bytes[i];
      if (ch >= '0' && ch <= '9') {
        // Further digits are ignored once the value reaches 100000, so it never exceeds 999999 and
        // cannot overflow an int.
        value = value < 100000 ? value * 10 + (ch - '0') : value;
        haveDigit = true;
      } else if (ch == ';') {
        // An empty parameter counts as 0: "62;;4" gives 62, 0, 4.
        parameters.push_back(haveDigit ? value : 0);
        value = 0;
        haveDigit = false;
      } else {
        break;
      }
    }
    if (i < bytes.size() && bytes[i] == 'c') {
      // The last parameter has no semicolon after it and is added here. A reply without parameters
      // still yields an empty list, so it counts as a complete reply.
      if (haveDigit || !parameters.empty()) {
        parameters.push_back(haveDigit ? value : 0);
      }
      replies.push_back(parameters);
    } else {
      wellFormed = false;
    }
    // After a broken or unfinished sequence the search resumes just one byte further on, so a
    // reply that begins inside the skipped text is still found.
    start = wellFormed ? i + 1 : start + 1;
  }
  return replies;
}

std::optional<unsigned> parseUnsigned(std::string_view text) {
  // Nine digits give at most 999999999, which fits a 32-bit unsigned, so the loop needs no
  // overflow check.
  if (text.empty() || text.size() > 9) {
    return std::nullopt;
  }
  unsigned value = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') {
      return std::nullopt;
    }
    value = value * 10 + static_cast<unsigned>(ch - '0');
  }
  return value;
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The casts to uint8_t matter where char is signed: a byte of 0x80 or more would otherwise be
    // sign-extended and overwrite the bits of its neighbours.
    const std::uint32_t group = (static_cast<std::uint8_t>(bytes[i]) << 16) |
                                (static_cast<std::uint8_t>(bytes[i + 1]) << 8) |
                                static_cast<std::uint8_t>(bytes[i + 2]);
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += kAlphabet[(group >> 6) & 63];
    out += kAlphabet[group & 63];
  }
  // One or two bytes may be left over. Their missing low bits count as zero and '=' fills the
  // group up to four characters: "M" becomes "TQ==" and "Ma" becomes "TWE=".
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (rest == 2) {
      group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    }
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string encodeKitty(const Framebuffer& framebuffer) {
  constexpr int kRows = 25;
  std::string png;
  // encodePng returns the reason for a failure, so an empty string means that the PNG is ready.
  if (encodePng(framebuffer, png).empty()) return kittyPicture(png, {}, Framebuffer::kWidth, Framebuffer::kHeight, kRows);
  return kittyPicture({}, truePixels(framebuffer), Framebuffer::kWidth, Framebuffer::kHeight, kRows);
}

std::string kittyPicture(std::string_view png, std::span<const std::uint32_t> pixels, int width, int height,
                         int rows) {
  const std::string place = ",c=80,r=" + std::to_string(rows) + ",C=1,q=2";
  if (png.empty()) {
    // Without a PNG the raw colours go instead.
    return kittyChunks("a=T,f=24,s=" + std::to_string(width) + ",v=" + std::to_string(height) + place,
                       base64Encode(rgbBytes(pixels)));
  }
  return kittyChunks("a=T,f=100" + place, base64Encode(png));
}

std::string kittyChunks(std::string_view keys, std::string_view payload) {
  std::string out;
  // The 16 bytes per chunk are a generous estimate: the start, the "m=1;" mark and the terminator
  // take 9.
  out.reserve(payload.size() + payload.size() / kKittyChunkSize * 16 + keys.size() + 16);
  std::size_t offset = 0;
  bool first = true;
  // The body runs at least once, so an empty payload still produces one sequence with the keys and
  // m=0.
  do {
    // A payload of 5000 characters gives 4096 with m=1, then 904 with m=0. The chunk size is a
    // multiple of four, so no base64 group is split between two sequences.
    const std::size_t length = std::min(kKittyChunkSize, payload.size() - offset);
    const bool last = offset + length == payload.size();
    out += kApcStart;
    if (first) {
      out += keys;
      out += ',';
    }
    out += last ? "m=0;" : "m=1;";
    out += payload.substr(offset, length);
    out += kStringTerminator;
    offset += length;
    first = false;
  } while (offset < payload.size());
  return out;
}

std::string kittyDeleteAll() { return std::string(kApcStart) + "a=d,d=A,q=2" + std::string(kStringTerminator); }

std::string kittyQuery(unsigned id) {
  // "AAAA" is base64 for three zero bytes, exactly the one 24-bit pixel that s=1, v=1 and f=24
  // announce.
  return std::string(kApcStart) + "i=" + std::to_string(id) + ",s=1,v=1,a=q,t=d,f=24;AAAA" +
         std::string(kStringTerminator);
}

bool kittyReplyOk(std::string_view reply, unsigned id) {
  std::size_t start = 0;
  while ((start = reply.find(kApcStart, start)) != std::string_view::npos) {
    const std::size_t bodyStart = start + kApcStart.size();
    const std::size_t end = reply.find(kStringTerminator, bodyStart);
    // The terminator has not arrived, so this sequence cannot be judged and nothing complete can
    // follow it.
    if (end == std::string_view::npos) {
      return false;
    }
    const std::string_view body = reply.substr(bodyStart, end - bodyStart);
    const std::size_t semicolon = body.find(';');
    if (semicolon != std::string_view::npos && body.substr(semicolon + 1) == "OK") {
      std::string_view keys = body.substr(0, semicolon);
      while (!keys.empty()) {
        const std::size_t comma = keys.find(',');
        const std::string_view key = keys.substr(0, comma);
        // The whole number is compared, so "i=310" does not match id 31. Text that is not a number
        // parses to nullopt, which equals no id.
        if (key.substr(0, 2) == "i=" && parseUnsigned(key.substr(2)) == id) {
          return true;
        }
        keys = comma == std::string_view::npos ? std::string_view{} : keys.substr(comma + 1);
      }
    }
    start = end + kStringTerminator.size();
  }
  return false;
}

std::string primaryDeviceAttributesQuery() { return "\x1b[c"; }

bool deviceAttributesReplyComplete(std::string_view reply) { return !deviceAttributeReplies(reply).empty(); }

bool deviceAttributesSayGraphics(std::string_view reply) {
  for (const std::vector<int>& parameters : deviceAttributeReplies(reply)) {
    // Only the extended replies of level 61 and up list attributes after the class;
    // older ones ("1;2", "4;6") use the numbers for other things.
    if (parameters.empty() || parameters[0] < 61) {
      continue;
    }
    // Parameter 0 is the class and is not an attribute, so the search starts at 1: "62;4" reports
    // graphics, "62;1" does not.
    for (std::size_t i = 1; i < parameters.size(); ++i) {
      if (parameters[i] == 4) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace platform
