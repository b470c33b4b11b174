// The graphics screen's font: the glyphs of the system's 8 x 14 VGA console font, read at
// build time, and a glyph for every character the programs print.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/bitmap_font.h"
#include "system/utf8.h"

namespace {

using platform::fontGlyphs;
using platform::Glyph;
using platform::glyphFor;
using platform::hasGlyph;

// Asks glyphPixel about each position of the cell, so a result of 0 means the glyph is blank. This
// separates a character that is in the font from one that actually shows something.
int setPixels(const Glyph& glyph) {
  int count = 0;
  for (int row = 0; row < platform::kGlyphHeight; ++row) {
    for (int col = 0; col < platform::kGlyphWidth; ++col) {
      count += platform::glyphPixel(glyph, row, col) ? 1 : 0;
    }
  }
  return count;
}

// A row is one byte with one bit per pixel, so a single comparison covers all its columns. The row
// must lie between 0 and kGlyphHeight - 1.
bool blankRow(const Glyph& glyph, int row) { return glyph.rows[static_cast<std::size_t>(row)] == 0; }

TEST(BitmapFont, GlyphsAreSortedByCodePointWithoutRepeats) {
  const auto glyphs = fontGlyphs();
  // An ASSERT, not an EXPECT: with an empty table the loop below would compare nothing and the
  // test would pass.
  ASSERT_GT(glyphs.size(), 256u);
  for (std::size_t k = 1; k < glyphs.size(); ++k) {
    // Strictly less rejects an equal neighbour as well as a swapped one, and comparing neighbours
    // is enough to prove the order of the whole table.
    EXPECT_LT(glyphs[k - 1].codePoint, glyphs[k].codePoint) << k;
  }
  // Getting back the code point that was asked for shows that the lookup found the character's own
  // entry and did not fall back to the replacement glyph.
  for (char32_t ch = 0x20; ch <= 0x7E; ++ch) EXPECT_EQ(glyphFor(ch).codePoint, ch);
}

// The rows of a few glyphs as Uni2-VGA14.psf.gz of Debian's console-setup-linux 1.221 holds
// them (read with Python's gzip module and the PSF 1 layout: a 4-byte header, 512 glyphs of
// 14 bytes, then the Unicode table): bit order, row order and the Unicode table together.
TEST(BitmapFont, GlyphsAreThoseOfTheVgaConsoleFont) {
  struct Case {
    char32_t ch;
    std::array<std::uint8_t, 14> rows;
  };
  const Case cases[] = {
      {U'A', {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00}},
      {U'g', {0x00, 0x00, 0x00, 0x00, 0x00, 0x76, 0xCC, 0xCC, 0xCC, 0xCC, 0x7C, 0x0C, 0xCC, 0x78}},
      {U'µ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x66, 0x66, 0x66, 0x66, 0x66, 0x7C, 0x60, 0x60, 0xC0}},
      {U'Θ', {0x00, 0x00, 0x00, 0x7C, 0xC6, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x7C, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(glyphFor(c.ch).rows, c.rows) << "U+" << std::hex << static_cast<unsigned>(c.ch);
  }
  // The leftmost pixel is the row's highest bit: the A's apex stands in column 3.
  EXPECT_TRUE(platform::glyphPixel(glyphFor(U'A'), 2, 3));
  // Together with the line above this fixes the bit order. Row 2 of the A is 0x10, which is column
  // 3 counted from the highest bit but would be column 4 counted from the lowest.
  EXPECT_FALSE(platform::glyphPixel(glyphFor(U'A'), 2, 4));
}

TEST(BitmapFont, EveryVisibleCharacterHasAGlyphWithPixels) {
  std::u32string visible;
  // Starts after the space, which has a glyph but no pixels and is checked on its own at the end.
  for (char32_t ch = 0x21; ch <= 0x7E; ++ch) {
    visible.push_back(ch);
  }
  visible += U"áéíóúÁÉÍÓÚñÑü¿¡µßºªσΘταπ";
  for (const char32_t ch : visible) {
    EXPECT_TRUE(hasGlyph(ch)) << "U+" << std::hex << static_cast<unsigned>(ch);
    EXPECT_GT(setPixels(glyphFor(ch)), 0) << "U+" << std::hex << static_cast<unsigned>(ch);
    // Compares addresses, because glyphFor returns a reference to the glyph it found: the same
    // address means the character fell back to the replacement, whatever its pixels look like.
    EXPECT_NE(&glyphFor(ch), &glyphFor(platform::kReplacementCharacter))
        << "U+" << std::hex << static_cast<unsigned>(ch);
  }
  EXPECT_EQ(setPixels(glyphFor(U' ')), 0);
}

TEST(BitmapFont, EveryTextOfTheGraphsHasItsOwnGlyphs) {
  // Legends, parameter lines and labels as the plotter prints them.
  const std::vector<std::string> texts = {"Distribucion normal estandarizada",
                                          "Distribucion log-normal",
                                          "µ* = ",
                                          "  σ* = ",
                                          "Distribucion Gamma",
                                          "r = ",
                                          "  Lambda = ",
                                          "Distribucion de WEIBULL",
                                          "ß = ",
                                          "  w = ",
                                          "Distribucion de GUMBEL del mínimo",
                                          "Distribucion de GUMBEL del máximo",
                                          "  Θ = ",
                                          "Distribucion de PARETO",
                                          "Distribucion Chi-Cuadrado",
                                          "Número de grados de libertad = ",
                                          "Distribucion Beta (0;1)",
                                          "Distribucion Gamma invertida",
                                          "Distribucion Beta invertida",
                                          "  τ = ",
                                          "Distribucion t de STUDENT",
                                          "Número de grados de libertad:",
                                          "Distribucion F de FISHER-SNEDECOR",
                                          "N1 = ",
                                          "  N2 = ",
                                          "X( .99 )= 2.58 ",
                                          "   X( .01 ) = ",
                                          "T( .99 ) = ",
                                          " 1.23E-05",
                                          "-4.56E+12",
                                          "%10.00",
                                          "0.40",
                                          "12.3",
                                          "1234",
                                          "-3 ",
                                          " 0 "};
  for (const std::string& text : texts) {
    // The texts must be decoded first, since a letter such as µ takes two bytes in UTF-8. A
    // malformed text would fail here too: it decodes to U+FFFD, for which hasGlyph is false.
    // Pixels are not asked for, as the texts contain spaces.
    for (const char32_t ch : platform::decodeUtf8(text)) {
      EXPECT_TRUE(hasGlyph(ch)) << text << ": U+" << std::hex << static_cast<unsigned>(ch);
    }
  }
}

TEST(BitmapFont, OtherCharactersGetTheVisibleReplacementGlyph) {
  const Glyph& replacement = glyphFor(platform::kReplacementCharacter);
  EXPECT_GT(setPixels(replacement), 20);
  // The font has no infinity sign, no CJK, no emoji and no control characters.
  for (const char32_t ch : {U'\u221E', U'\u4E2D', U'\t', U'\u0000', U'\u007F', U'\U0001F600'}) {
    EXPECT_FALSE(hasGlyph(ch)) << std::hex << static_cast<unsigned>(ch);
    EXPECT_EQ(&glyphFor(ch), &replacement) << std::hex << static_cast<unsigned>(ch);
  }
  // glyphFor does return a glyph for this character, yet hasGlyph denies it, so hasGlyph stays
  // true only for characters the font really covers.
  EXPECT_FALSE(hasGlyph(platform::kReplacementCharacter));
}

TEST(BitmapFont, GreekMuIsDrawnLikeTheMicroSign) {
  // The two characters look alike but have different code points, so the rows are compared and not
  // the addresses.
  EXPECT_EQ(glyphFor(U'\u03BC').rows, glyphFor(U'\u00B5').rows);
  EXPECT_TRUE(hasGlyph(U'\u03BC'));
  EXPECT_TRUE(hasGlyph(U'\u03B2'));
}

TEST(BitmapFont, AccentsSitAboveTheirSmallLetters) {
  // The accented letter is the plain one plus pixels above the letter's first row.
  const std::vector<std::pair<char32_t, char32_t>> pairs = {{U'á', U'a'}, {U'é', U'e'}, {U'ó', U'o'},
                                                            {U'ú', U'u'}, {U'ñ', U'n'}, {U'ü', U'u'}};
  for (const auto& [accented, plain] : pairs) {
    SCOPED_TRACE(std::to_string(static_cast<unsigned>(accented)));
    const Glyph& a = glyphFor(accented);
    const Glyph& p = glyphFor(plain);
    int firstRow = 0;
    // Stops at the first row with pixels. Nothing else ends the loop, so a plain letter added to
    // the pairs must not be blank.
    while (blankRow(p, firstRow)) {
      ++firstRow;
    }
    for (int row = firstRow; row < platform::kGlyphHeight; ++row) {
      EXPECT_EQ(a.rows[static_cast<std::size_t>(row)], p.rows[static_cast<std::size_t>(row)]) << row;
    }
    // Counts rows, not pixels. Without this check, an accented letter drawn exactly like the plain
    // one would pass the loop above.
    int above = 0;
    for (int row = 0; row < firstRow; ++row) {
      above += blankRow(a, row) ? 0 : 1;
    }
    EXPECT_GT(above, 0);
  }
}

TEST(GraphicsUtf8, DecodesAndRejectsMalformedSequences) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  // Each byte that belongs to no valid sequence becomes one U+FFFD, and decoding goes on at the
  // next byte: the two bytes of the cut-off sequence give two, and the z after a stray 0x80
  // survives.
  const std::vector<Case> cases = {
      {"abc", U"abc"},
      {"\xC2\xB5\xCF\x83\xCE\x98", U"µσΘ"},
      {"\xE2\x88\x9E", U"∞"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xE2\x88", U"\uFFFD\uFFFD"},                      // cut short
      {"\x80z", U"\uFFFDz"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::decodeUtf8(c.bytes), c.expected);
  }
  // One character for each encoded length, from one byte to four.
  for (const char32_t ch : {U'a', U'µ', U'∞', U'\U0001F600'}) {
    EXPECT_EQ(platform::decodeUtf8(platform::encodeUtf8(std::u32string(1, ch))), std::u32string(1, ch));
  }
  // A surrogate cannot be encoded in UTF-8, so the encoder writes the three bytes of U+FFFD in its
  // place. The value is given as a number because a character literal may not name a surrogate.
  EXPECT_EQ(platform::encodeUtf8(std::u32string(1, char32_t{0xD800})), "\xEF\xBF\xBD");
}

}  // namespace
