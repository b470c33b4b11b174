#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Breaks a UTF-8 text at blanks into lines of at most `width` characters (characters, not
// bytes); a word longer than the width stands alone on its line.
std::vector<std::string> wrapWords(std::string_view text, int width);

}  // namespace platform
