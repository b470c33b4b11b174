/*
 * Fills lines greedily: each word joins the current line unless the result would exceed the width,
 * and then starts the next one.
 */
#include "system/word_wrap.h"

#include "system/utf8.h"

namespace platform {

std::vector<std::string> wrapWords(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    start = end + 1;
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    // An empty line accepts a word of any length, so no empty line is pushed before an overlong
    // word.
    if (static_cast<int>(utf8Length(candidate)) > width && !line.empty()) {
      lines.push_back(line);
      line = word;
    } else {
      line = std::move(candidate);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace platform
