#include <array>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "dialogue/prompt.h"
#include "invkav/section_record.h"

namespace invkav {

namespace {

// The heading after the option key: its empty lines, the catalogue's words, and what follows
// them (each '\n' ends a line; the text after the last one is continued by the dialogue's
// first line).
void printHeading(platform::Console& console, std::string_view words, const HeadingLayout& layout) {
  for (int i = 0; i < layout.emptyLinesBefore; ++i) dialogue::printLine(console);
  std::string heading = std::string(words) + std::string(layout.after);
  std::string_view rest = heading;
  for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
    dialogue::printLine(console, rest.substr(0, end));
  }
  if (!rest.empty()) dialogue::printText(console, rest);
}

void runDialogue(dialogue::Session& session, const Dialogue& dialogue, SectionState& state) {
  platform::Console& console = session.console;
  if (!dialogue.intro.empty()) {
    dialogue::printLine(console, dialogue.intro);
    dialogue::printLine(console);
  }
  std::array<float, 4> values{};
  if (!dialogue::readPrompts(console, dialogue.prompts, values)) return;
  const std::span<const float> read = std::span<const float>(values).first(dialogue.prompts.size());
  if (dialogue.table != nullptr) {
    dialogue::runFractileTable(session, dialogue.table(read, state));
    return;
  }
  for (const std::string& line : dialogue.solve(read)) dialogue::printLine(console, line);
  dialogue::waitKey(console);
}

}  // namespace

std::vector<std::string> menuLines(const catalogue::Distribution& distribution, const SectionRecord& section) {
  const std::string title =
      std::string(static_cast<std::size_t>(section.titleIndent), ' ') + std::string(distribution.heading);
  if (section.layout == MenuLayout::Indented) return dialogue::standardMenuLines(title, section.options);
  std::vector<std::string> lines = {title, "", "DIGITA LA OPCION", ""};
  for (std::string_view option : section.options) {
    lines.emplace_back(option);
    lines.emplace_back();
  }
  lines.emplace_back("C - Cancelar");
  return lines;
}

void runSection(dialogue::Session& session, const catalogue::Distribution& distribution, const SectionRecord& section) {
  const std::vector<std::string> menu = menuLines(distribution, section);
  const int lastOption = static_cast<int>(section.options.size());
  SectionState state;
  for (;;) {
    const int option = dialogue::optionMenu(session, menu, lastOption);
    session.console.clear();
    printHeading(session.console, distribution.heading, section.heading);
    runDialogue(session, section.dialogues[static_cast<std::size_t>(option - 2)], state);
  }
}

}  // namespace invkav
