#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 14;

// One character of the graphics screen's font: 14 rows of 8 pixels, top row first, the
// leftmost pixel of a row in its highest bit.
struct Glyph {
  char32_t codePoint;
  std::array<std::uint8_t, kGlyphHeight> rows;
};

// Code point of the glyph shown for characters the font does not have.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Every glyph of the font, by code point: the characters of the system's 8 x 14 VGA console
// font (code page 437 and the Latin, Greek and Cyrillic letters it names), read from the
// font at build time, the replacement glyph among them.
std::span<const Glyph> fontGlyphs();

// The glyph for a character: its own, or the replacement glyph.
const Glyph& glyphFor(char32_t ch);

// True when the font has a glyph of its own for the character.
bool hasGlyph(char32_t ch);

inline bool glyphPixel(const Glyph& glyph, int row, int col) {
  return (glyph.rows[static_cast<std::size_t>(row)] & (0x80u >> col)) != 0;
}

}  // namespace platform
