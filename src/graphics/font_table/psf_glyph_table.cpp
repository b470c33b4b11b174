// Reads an 8 x 14 console font in the PC Screen Font format 1 (gzip-compressed, as Debian's
// VGA console fonts are shipped) and writes the graphics screen's glyph table: one line
// `{0x0041, {0x00, 0x00, ...}},` per character of the font's Unicode table, sorted by code
// point, each glyph as 14 rows of 8 pixels (the leftmost pixel in the highest bit).
//
//   psf-glyph-table FONT.psf.gz OUTPUT.inc
//
// Exits with status 1 and a line on standard error when the font cannot be read or is not
// 8 x 14 with a Unicode table. The format: the bytes 0x36 0x04, a mode byte (bit 0: 512
// glyphs instead of 256; bit 1 or 2: a Unicode table follows), the glyph height; the glyphs,
// one byte per row; then per glyph its 16-bit little-endian code points up to 0xFFFF, where
// 0xFFFE starts sequences of several code points that name no single character.

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kHeight = 14;

std::vector<std::uint8_t> readGzip(const char* path) {
  gzFile file = gzopen(path, "rb");
  if (file == nullptr) throw std::runtime_error(std::string("cannot open ") + path);
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[65536];
  for (;;) {
    const int n = gzread(file, buffer, sizeof buffer);
    if (n < 0) {
      gzclose(file);
      throw std::runtime_error(std::string("cannot read ") + path);
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  gzclose(file);
  return bytes;
}

struct Font {
  std::vector<std::uint8_t> bytes;
  std::size_t glyphsAt = 0;
  std::size_t glyphCount = 0;
  std::size_t glyphBytes = 0;
  std::size_t tableAt = 0;
  // Code point -> glyph number, the first glyph named for a code point.
  std::map<char32_t, std::size_t> glyphOf;
};

void readTable(Font& font) {
  std::size_t glyph = 0;
  bool inSequences = false;
  for (std::size_t at = font.tableAt; at + 1 < font.bytes.size() && glyph < font.glyphCount; at += 2) {
    const char32_t v = font.bytes[at] | (font.bytes[at + 1] << 8);
    if (v == 0xFFFF) {
      ++glyph;
      inSequences = false;
    } else if (v == 0xFFFE) {
      inSequences = true;
    } else if (!inSequences) {
      font.glyphOf.emplace(v, glyph);
    }
  }
}

Font readFont(const char* path) {
  Font font;
  font.bytes = readGzip(path);
  const std::vector<std::uint8_t>& b = font.bytes;
  if (b.size() < 4 || b[0] != 0x36 || b[1] != 0x04) throw std::runtime_error(std::string(path) + " is no PSF 1 font");
  const std::uint8_t mode = b[2];
  font.glyphsAt = 4;
  font.glyphCount = (mode & 0x01) != 0 ? 512 : 256;
  font.glyphBytes = b[3];
  if (font.glyphBytes != kHeight) throw std::runtime_error(std::string(path) + " is not an 8 x 14 font");
  if ((mode & 0x06) == 0) throw std::runtime_error(std::string(path) + " has no Unicode table");
  font.tableAt = font.glyphsAt + font.glyphCount * font.glyphBytes;
  if (font.tableAt > b.size()) throw std::runtime_error(std::string(path) + ": glyphs cut short");
  readTable(font);
  return font;
}

void writeTable(const Font& font, const char* source, const char* path) {
  std::FILE* out = std::fopen(path, "w");
  if (out == nullptr) throw std::runtime_error(std::string("cannot write ") + path);
  std::fprintf(out, "// Generated at build time from %s by psf-glyph-table; not to be edited.\n", source);
  for (const auto& [ch, glyph] : font.glyphOf) {
    std::fprintf(out, "{0x%04X, {", static_cast<unsigned>(ch));
    const std::uint8_t* rows = font.bytes.data() + font.glyphsAt + glyph * font.glyphBytes;
    for (std::size_t r = 0; r < kHeight; ++r) std::fprintf(out, "%s0x%02X", r == 0 ? "" : ", ", rows[r]);
    std::fprintf(out, "}},\n");
  }
  if (std::fclose(out) != 0) throw std::runtime_error(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: psf-glyph-table FONT.psf.gz OUTPUT.inc\n");
    return 1;
  }
  try {
    writeTable(readFont(argv[1]), argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "psf-glyph-table: %s\n", e.what());
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
