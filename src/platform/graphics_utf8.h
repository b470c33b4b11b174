#pragma once

#include <string>
#include <string_view>

// Kept apart from the text console's UTF-8 helpers so that the two never clash.
namespace platform::graphics_detail {

// The code points of a UTF-8 text. A byte that does not start a well-formed sequence
// (overlong forms, surrogates and values above U+10FFFF included) gives U+FFFD and decoding
// goes on with the next byte.
std::u32string decodeUtf8(std::string_view text);

// The UTF-8 bytes of one code point; code points that are not characters give U+FFFD.
std::string encodeUtf8(char32_t codePoint);

}  // namespace platform::graphics_detail
