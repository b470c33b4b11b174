/*
 * Scans a text once and swaps each marker it recognises for the distribution's own symbol.
 */
#include "probkav/distribution_text.h"

namespace probkav {

std::string withSymbols(std::string_view text, const catalogue::Distribution& distribution) {
  const auto parameters = distribution.parameterList();
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}') {
      const char key = text[i + 1];
      if (key == 'v') {
        out += distribution.variable;
        i += 2;
        continue;
      }
      // The key '2' gives index 1; a key with no parameter, such as "{3}" with two parameters, is
      // copied unchanged.
      const std::size_t k = static_cast<std::size_t>(key - '1');
      if (key >= '1' && k < parameters.size()) {
        out += parameters[k].symbol;
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace probkav
