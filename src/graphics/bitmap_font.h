#pragma once

#include <array>
#include <span>

namespace platform {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 14;

// One character of the graphics screen's font: 14 rows of 8 pixels, '#' set and '.' clear,
// top row first. Capitals and digits stand on rows 3 to 10, lower-case letters on rows 5 to
// 10 with descenders on rows 11 and 12; accents sit above them.
struct Glyph {
  char32_t codePoint;
  std::array<const char*, kGlyphHeight> rows;
};

// Code point of the glyph shown for characters the font does not have.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Every glyph of the font: printable ASCII (U+0020 to U+007E) in order, then the other
// letters and signs the programs print, then the replacement glyph.
std::span<const Glyph> fontGlyphs();

// The glyph for a character: its own, the one of the letter it is drawn like (Greek mu as the
// micro sign, Greek beta as sharp s), or the replacement glyph.
const Glyph& glyphFor(char32_t ch);

// True when the font has a glyph of its own, or of a letter drawn alike, for the character.
bool hasGlyph(char32_t ch);

inline bool glyphPixel(const Glyph& glyph, int row, int col) { return glyph.rows[row][col] == '#'; }

}  // namespace platform
