/*
 * Lets std::to_chars choose the shortest round-trip digits, then edits that text: e becomes E, and
 * 0.5 and -0.5 lose the zero before the point.
 */
#include "dialogue/float_digits_text.h"

#include <charconv>

namespace dialogue {

std::string floatDigitsText(float v) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
  std::string text = error == std::errc() ? std::string(buffer, end) : std::string("?");
  const std::size_t e = text.find('e');
  if (e != std::string::npos) text[e] = 'E';
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

}  // namespace dialogue
