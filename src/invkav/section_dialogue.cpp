/*
 * Console building blocks for a dialogue: a prompt whose value can be refused, and the lines that
 * close a calculation. Nothing is stored between calls, so the order in which a caller uses them
 * is the order on the screen.
 */
#include "invkav/section_dialogue.h"

#include <string>

#include "shell/dialogue.h"
#include "shell/picture_format.h"

namespace invkav {

std::optional<float> readValue(platform::Console& console, std::string_view prompt, int emptyLines,
                               bool (*accept)(float)) {
  const float value = shell::promptNumber(console, prompt);
  for (int i = 0; i < emptyLines; ++i) shell::printLine(console);
  // The empty lines are already printed here, so a refused value leaves the same spacing as an
  // accepted one.
  if (accept != nullptr && !accept(value)) return std::nullopt;
  return value;
}

void printSolution(platform::Console& console, std::string_view literal, std::string_view valueText) {
  shell::printText(console, literal);
  shell::printLine(console, valueText);
}

void printCheckLine(platform::Console& console, std::string_view literal, std::string_view a, std::string_view b,
                    std::string_view c, double value) {
  // With the literal "es decir Fg(" and the arguments "2", "3" and "4", this builds "es decir
  // Fg(2/3;4) = ".
  std::string line(literal);
  line.append(a).append("/").append(b).append(";").append(c).append(") = ");
  shell::printText(console, line);
  shell::printPicture(console, "#.####", value);
}

void printNoResult(platform::Console& console, std::string_view why) { shell::printLine(console, why); }

void endWith(platform::Console& console, std::string_view line) {
  shell::printLine(console, line);
  shell::waitKey(console);
}

}  // namespace invkav
