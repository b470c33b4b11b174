/*
 * Parses a whole typed line: wholeLineNumber strips the blanks and lets readNumericPrefix convert
 * the rest in both precisions at once, then each public parser takes its own value and range flag.
 * So "1E39" fails as a float but passes as a double. The comma test rewrites the line and sends it
 * through the double parser.
 */
#include "dialogue/number_parser.h"

#include "dialogue/numeric_prefix.h"

namespace dialogue {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The number the line holds, blanks around it allowed; nothing when the line holds anything
// else. An empty line is the number 0.
std::optional<NumericPrefix> wholeLineNumber(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && isBlank(line[start])) ++start;
  if (start == line.size()) return NumericPrefix{.length = 0};

  const NumericPrefix number = readNumericPrefix(line.substr(start));
  if (number.length == 0) return std::nullopt;
  // Only blanks may follow the number: "1 2" fails at the 2, "1,5" at the comma.
  for (std::size_t i = start + number.length; i < line.size(); ++i)
    if (!isBlank(line[i])) return std::nullopt;
  return number;
}

}  // namespace

std::optional<float> parseTypedNumber(std::string_view line) {
  const std::optional<NumericPrefix> number = wholeLineNumber(line);
  if (!number || number->outOfRange) return std::nullopt;
  return number->value;
}

std::optional<double> parseTypedDouble(std::string_view line) {
  const std::optional<NumericPrefix> number = wholeLineNumber(line);
  if (!number || number->wideOutOfRange) return std::nullopt;
  return number->wideValue;
}

bool hasDecimalComma(std::string_view line) {
  // Without this test a plain "2.5" would count too.
  if (line.find(',') == std::string_view::npos) return false;
  return parseTypedDouble(withPoints(line)).has_value();
}

std::string withPoints(std::string_view line) {
  std::string pointed(line);
  for (char& c : pointed) {
    if (c == ',') c = '.';
  }
  return pointed;
}

}  // namespace dialogue
