#pragma once

// Notices longer than a screen row are broken at blanks onto several lines; a test reads the
// notice back by joining the lines with blanks again.

#include <algorithm>
#include <string>
#include <string_view>

namespace testing_support {

// The text with every line break turned back into the blank it replaced.
inline std::string joinedLines(std::string_view text) {
  std::string joined(text);
  std::replace(joined.begin(), joined.end(), '\n', ' ');
  return joined;
}

}  // namespace testing_support
