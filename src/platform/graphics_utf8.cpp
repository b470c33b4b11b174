/*
 * Converts between UTF-8 bytes and code points, with U+FFFD standing in for whatever is not valid.
 * Decoding takes the sequence length from the lead byte, gathers the payload bits and judges the
 * finished value; encoding picks the shortest form by range. Neither direction keeps state between
 * calls.
 */
#include "platform/graphics_utf8.h"

#include <cstddef>

namespace platform::graphics_detail {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    // Each pass consumes at least one byte and adds one code point, so the byte count is an upper
    // bound.
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            result.push_back(lead);
            ++i;
            continue;
        }
        // Stays 0 for a stray continuation byte or a lead of 0xF8 and above, which then fails the
        // test below.
        std::size_t length = 0;
        char32_t value = 0;
        // Lowest value that needs this length; C0 80 decodes to 0, below 0x80, and is refused as
        // overlong.
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            smallest = 0x10000;
        }
        // Testing the length first keeps text[i + k] inside the text when a sequence is cut off at
        // the end.
        bool wellFormed = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            wellFormed = isContinuation(byte);
            value = (value << 6) | (byte & 0x3F);
        }
        wellFormed = wellFormed && value >= smallest && value <= 0x10FFFF &&
                     !(value >= 0xD800 && value <= 0xDFFF);
        if (wellFormed) {
            result.push_back(value);
            i += length;
        } else {
            result.push_back(kReplacement);
            // Only the lead is skipped, so a good character after a broken sequence survives: E2
            // 82 41 gives U+FFFD twice, then 'A'.
            ++i;
        }
    }
    return result;
}

std::string encodeUtf8(char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = kReplacement;
    }
    std::string bytes;
    if (codePoint < 0x80) {
        bytes.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        // U+00E9 gives C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
        bytes.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        bytes.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        bytes.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        bytes.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        bytes.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        bytes.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    return bytes;
}

}  // namespace platform::graphics_detail
