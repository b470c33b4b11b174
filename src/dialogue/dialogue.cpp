#include "dialogue/dialogue.h"

#include <optional>

#include "terminal/text_screen.h"
#include "system/word_wrap.h"
#include "dialogue/free_format.h"
#include "dialogue/handoff.h"
#include "dialogue/number_parser.h"
#include "dialogue/picture_format.h"

namespace dialogue {

std::vector<std::string> standardMenuLines(std::string_view title, const std::vector<std::string_view>& options) {
  std::vector<std::string> lines = {"", std::string(title), "", "            DIGITA LA OPCION", ""};
  for (std::string_view option : options) {
    lines.emplace_back(option);
    lines.emplace_back();
  }
  lines.emplace_back("    C - Cancelar");
  return lines;
}

int optionMenu(Session& session, std::span<const std::string> lines, int lastOption) {
  platform::Console& console = session.console;
  console.clear();
  for (const std::string& line : lines) printLine(console, line);
  const platform::Key key = console.readKey();
  const int x = platform::digitValue(key) - 1;
  if (x <= 0) returnToMenu(session, "1");
  const int option = x + 1;
  return option > lastOption ? 2 : option;
}

float promptNumber(platform::Console& console, std::string_view prompt) {
  for (;;) {
    console.print(prompt);
    // A line cut at the last column is not the number typed: it is refused like any
    // other line that is not one number.
    const platform::TypedLine line = console.readTypedLine();
    if (const std::optional<float> value = parseTypedNumber(line.text); value && !line.cut) return *value;
    printLine(console, "Redo from start");
  }
}

void waitKey(platform::Console& console) { console.readKey(); }

void printText(platform::Console& console, std::string_view text) { console.print(text); }

void printLine(platform::Console& console, std::string_view text) {
  console.print(text);
  console.newline();
}

void printWrappedLine(platform::Console& console, std::string_view text) {
  // One column short of the row, so that a full line does not move the cursor on by itself.
  for (const std::string& line : platform::wrapWords(text, platform::TextScreen::kCols - 1)) printLine(console, line);
}

void printNumber(platform::Console& console, float value) { console.print(freeFormat(value)); }

void printPicture(platform::Console& console, std::string_view picture, double value) {
  console.print(formatPicture(picture, value));
  console.newline();
}

}  // namespace dialogue
