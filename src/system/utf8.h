#pragma once

#include <string>
#include <string_view>

namespace platform {

// Decodes UTF-8; every malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t ch);

// Number of characters (not bytes) of a UTF-8 text.
std::size_t utf8Length(std::string_view text);

}  // namespace platform
