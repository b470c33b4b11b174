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

// A text from outside (a path from the environment) as it can be shown on one line: each
// control character (C0, DEL, C1) written as its escape, \n, \r, \t or \xNN (\u0085 for
// C1), so that a line end or an escape sequence in it neither moves the cursor nor
// reaches the terminal.
std::string visibleText(std::string_view utf8);

}  // namespace platform
