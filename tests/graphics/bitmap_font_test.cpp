// The graphics screen's font: well-formed glyph data and a glyph for every character the
// programs print.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "graphics/bitmap_font.h"
#include "system/utf8.h"

namespace {

using platform::fontGlyphs;
using platform::Glyph;
using platform::glyphFor;
using platform::hasGlyph;

int setPixels(const Glyph& glyph) {
  int count = 0;
  for (int row = 0; row < platform::kGlyphHeight; ++row) {
    for (int col = 0; col < platform::kGlyphWidth; ++col) {
      count += platform::glyphPixel(glyph, row, col) ? 1 : 0;
    }
  }
  return count;
}

std::string bitmapOf(const Glyph& glyph) {
  std::string bits;
  for (const char* row : glyph.rows) {
    bits += row;
  }
  return bits;
}

TEST(BitmapFont, EveryGlyphIs14RowsOf8PixelsWithAClearBottomRow) {
  for (const Glyph& glyph : fontGlyphs()) {
    SCOPED_TRACE(std::to_string(static_cast<unsigned>(glyph.codePoint)));
    for (const char* row : glyph.rows) {
      ASSERT_NE(row, nullptr);
      ASSERT_EQ(std::strlen(row), 8u);
      EXPECT_EQ(std::strspn(row, "#."), 8u) << row;
    }
    // The bottom row stays clear so that text on adjacent rows never touches.
    EXPECT_STREQ(glyph.rows[13], "........");
  }
}

TEST(BitmapFont, PrintableAsciiComesFirstInOrderAndCodePointsAreUnique) {
  const auto glyphs = fontGlyphs();
  ASSERT_GE(glyphs.size(), 95u);
  for (char32_t ch = 0x20; ch <= 0x7E; ++ch) {
    EXPECT_EQ(glyphs[ch - 0x20].codePoint, ch);
    EXPECT_EQ(&glyphFor(ch), &glyphs[ch - 0x20]);
  }
  std::set<char32_t> seen;
  for (const Glyph& glyph : glyphs) {
    EXPECT_TRUE(seen.insert(glyph.codePoint).second) << static_cast<unsigned>(glyph.codePoint);
  }
}

TEST(BitmapFont, NoTwoCharactersShareAPicture) {
  std::set<std::string> pictures;
  for (const Glyph& glyph : fontGlyphs()) {
    EXPECT_TRUE(pictures.insert(bitmapOf(glyph)).second) << "U+" << std::hex << static_cast<unsigned>(glyph.codePoint);
  }
}

TEST(BitmapFont, EveryVisibleCharacterHasAGlyphWithPixels) {
  std::u32string visible;
  for (char32_t ch = 0x21; ch <= 0x7E; ++ch) {
    visible.push_back(ch);
  }
  visible += U"áéíóúÁÉÍÓÚñÑü¿¡µßºªσΘταπ∞";
  for (const char32_t ch : visible) {
    EXPECT_TRUE(hasGlyph(ch)) << "U+" << std::hex << static_cast<unsigned>(ch);
    EXPECT_GT(setPixels(glyphFor(ch)), 0) << "U+" << std::hex << static_cast<unsigned>(ch);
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
    for (const char32_t ch : platform::decodeUtf8(text)) {
      EXPECT_TRUE(hasGlyph(ch)) << text << ": U+" << std::hex << static_cast<unsigned>(ch);
    }
  }
}

TEST(BitmapFont, OtherCharactersGetTheVisibleReplacementGlyph) {
  const Glyph& replacement = glyphFor(platform::kReplacementCharacter);
  EXPECT_GT(setPixels(replacement), 20);
  for (const char32_t ch : {U'\u4E2D', U'\u00E0', U'\t', U'\u0000', U'\u007F', U'\U0001F600'}) {
    EXPECT_FALSE(hasGlyph(ch)) << std::hex << static_cast<unsigned>(ch);
    EXPECT_EQ(&glyphFor(ch), &replacement) << std::hex << static_cast<unsigned>(ch);
  }
  EXPECT_FALSE(hasGlyph(platform::kReplacementCharacter));
}

TEST(BitmapFont, GreekMuAndBetaAreDrawnLikeMicroAndSharpS) {
  EXPECT_EQ(&glyphFor(U'\u03BC'), &glyphFor(U'\u00B5'));
  EXPECT_EQ(&glyphFor(U'\u03B2'), &glyphFor(U'\u00DF'));
  EXPECT_TRUE(hasGlyph(U'\u03BC'));
}

TEST(BitmapFont, AccentsSitAboveTheirLetters) {
  // The accented letter is the plain one plus pixels above the letter's first row.
  const std::vector<std::pair<char32_t, char32_t>> pairs = {{U'á', U'a'}, {U'é', U'e'}, {U'ó', U'o'}, {U'ú', U'u'},
                                                            {U'ñ', U'n'}, {U'ü', U'u'}, {U'Á', U'A'}, {U'É', U'E'},
                                                            {U'Í', U'I'}, {U'Ó', U'O'}, {U'Ú', U'U'}, {U'Ñ', U'N'}};
  for (const auto& [accented, plain] : pairs) {
    SCOPED_TRACE(std::to_string(static_cast<unsigned>(accented)));
    const Glyph& a = glyphFor(accented);
    const Glyph& p = glyphFor(plain);
    int firstRow = 0;
    while (std::strcmp(p.rows[firstRow], "........") == 0) {
      ++firstRow;
    }
    for (int row = firstRow; row < platform::kGlyphHeight; ++row) {
      EXPECT_STREQ(a.rows[row], p.rows[row]) << row;
    }
    int above = 0;
    for (int row = 0; row < firstRow; ++row) {
      above += std::strcmp(a.rows[row], "........") != 0 ? 1 : 0;
    }
    EXPECT_GT(above, 0);
  }
}

TEST(GraphicsUtf8, DecodesAndRejectsMalformedSequences) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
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
  for (const char32_t ch : {U'a', U'µ', U'∞', U'\U0001F600'}) {
    EXPECT_EQ(platform::decodeUtf8(platform::encodeUtf8(std::u32string(1, ch))), std::u32string(1, ch));
  }
  EXPECT_EQ(platform::encodeUtf8(std::u32string(1, char32_t{0xD800})), "\xEF\xBF\xBD");
}

}  // namespace
