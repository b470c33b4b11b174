#include "dialogue/number_parser.h"

#include "dialogue/numeric_prefix.h"

namespace dialogue {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<float> parseTypedNumber(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && isBlank(line[start])) ++start;
  if (start == line.size()) return 0.0f;

  const NumericPrefix number = readNumericPrefix(line.substr(start));
  if (number.length == 0 || number.outOfRange) return std::nullopt;

  for (std::size_t i = start + number.length; i < line.size(); ++i)
    if (!isBlank(line[i])) return std::nullopt;
  return number.value;
}

}  // namespace dialogue
