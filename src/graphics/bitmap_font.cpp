/*
 * Finds a character's 8 x 14 bitmap by binary search in a constant table whose order is checked at
 * compile time; a character without an entry gets the replacement glyph.
 */
#include "graphics/bitmap_font.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

// The glyphs, sorted by code point, generated from the console font when the suite is built.
constexpr Glyph kGlyphs[] = {
#include "bitmap_font_glyphs.inc"
};

static_assert(std::is_sorted(std::begin(kGlyphs), std::end(kGlyphs),
                             [](const Glyph& a, const Glyph& b) { return a.codePoint < b.codePoint; }),
              "the glyph table is sorted by code point");

const Glyph* findGlyph(char32_t ch) {
  const auto* found = std::lower_bound(std::begin(kGlyphs), std::end(kGlyphs), ch,
                                       [](const Glyph& glyph, char32_t c) { return glyph.codePoint < c; });
  return found != std::end(kGlyphs) && found->codePoint == ch ? found : nullptr;
}

// The table must hold an entry for kReplacementCharacter, because the pointer is dereferenced
// untested. The search for it runs once, on the first call.
const Glyph& replacementGlyph() {
  static const Glyph* const kReplacement = findGlyph(kReplacementCharacter);
  return *kReplacement;
}

}  // namespace

std::span<const Glyph> fontGlyphs() { return kGlyphs; }

const Glyph& glyphFor(char32_t ch) {
  const Glyph* glyph = findGlyph(ch);
  return glyph != nullptr ? *glyph : replacementGlyph();
}

// The replacement character has an entry but counts as absent.
bool hasGlyph(char32_t ch) { return ch != kReplacementCharacter && findGlyph(ch) != nullptr; }

}  // namespace platform
