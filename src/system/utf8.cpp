/*
 * Converts between UTF-8 and code points, and builds on that a character count and a printable
 * form of outside text. Decoding never fails: bad input turns into U+FFFD, and encoding
 * substitutes the same character for values that UTF-8 cannot carry. Both directions therefore
 * yield valid characters whatever they are given.
 */
#include "system/utf8.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte announces, 0 for a byte that cannot lead one.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequenceLength(lead);
    if (length == 0) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    if (length == 1) {
      out.push_back(lead);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text must not be read past it. Only the lead is
    // consumed, so a final E2 82 gives two replacements.
    if (i + static_cast<std::size_t>(length) > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2
    // 82 AC starts as 0x2, grows to 0x82 and ends as 0x20AC.
    char32_t ch = lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      ch = (ch << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    const char32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    // Stepping one byte, not the whole length, lets a valid character that follows a broken lead
    // still be decoded.
    if (!valid || ch < minimum || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(ch);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

void appendUtf8(std::string& out, char32_t ch) {
  if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = kReplacement;
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t ch : text) appendUtf8(out, ch);
  return out;
}

// Counts code points, so a combining accent counts separately and each malformed byte counts as
// one.
std::size_t utf8Length(std::string_view text) { return decodeUtf8(text).size(); }

std::string visibleText(std::string_view utf8) {
  std::string out;
  for (const char32_t ch : decodeUtf8(utf8)) {
    const bool c0 = ch < 0x20 || ch == 0x7F;
    // Tested on decoded characters, because bytes 0x80 to 0x9F also occur as continuation bytes of
    // ordinary letters.
    const bool c1 = ch >= 0x80 && ch < 0xA0;
    if (!c0 && !c1) {
      appendUtf8(out, ch);
      continue;
    }
    if (ch == U'\n') {
      out += "\\n";
    } else if (ch == U'\r') {
      out += "\\r";
    } else if (ch == U'\t') {
      out += "\\t";
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      out += c1 ? "\\u00" : "\\x";
      out += kHex[(ch >> 4) & 0xF];
      out += kHex[ch & 0xF];
    }
  }
  return out;
}

}  // namespace platform
