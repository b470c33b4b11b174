/*
 * Drives a distribution section from its record: the menu gives a key, the key picks a dialogue,
 * and the dialogue's prompts fill an array of values that goes either to a fractile table or to a
 * solver returning lines. One state object outlives the dialogues of a section, so a table can use
 * what an earlier one left there.
 */
#include <string>
#include <vector>

#include "catalogue/distributions.h"
#include "invkav/section_record.h"
#include "shell/dialogue.h"
#include "shell/prompt.h"
#include "shell/table_file.h"

namespace invkav {

namespace {

void printHeading(platform::Console& console, std::string_view heading) {
  // "A\n\nB" prints "A" and an empty line, then leaves "B" without a line end, so that the
  // dialogue's intro continues on its line.
  for (std::size_t end; (end = heading.find('\n')) != std::string_view::npos; heading.remove_prefix(end + 1)) {
    shell::printLine(console, heading.substr(0, end));
  }
  if (!heading.empty()) shell::printText(console, heading);
}

void runDialogue(shell::Session& session, const Dialogue& dialogue, SectionState& state) {
  platform::Console& console = session.console;
  if (!dialogue.intro.empty()) {
    shell::printLine(console, dialogue.intro);
    shell::printLine(console);
  }
  Values values{};
  // A false result ends the dialogue without a key wait, and the loop in runSection shows the menu
  // again.
  if (!shell::readPrompts(console, dialogue.prompts, values)) return;
  // The table is tested first, so solve is called only when table is null and must then be set.
  if (dialogue.table != nullptr) {
    shell::FractileTable table = dialogue.table(values, state);
    // A table's dialogue asks for the distribution's parameters and nothing else, in the
    // order of the catalogue's symbols.
    if (const catalogue::Distribution* d = catalogue::find(session.code)) {
      table.parameters = shell::typedParameters(d->parameters, std::span(values).first(dialogue.prompts.size()));
    }
    shell::runFractileTable(session, table);
    return;
  }
  for (const std::string& line : dialogue.solve(values)) shell::printLine(console, line);
  shell::waitKey(console);
}

}  // namespace

std::vector<std::string> menuLines(const SectionRecord& section) {
  if (section.layout == MenuLayout::Indented) return shell::standardMenuLines(section.title, section.options);
  std::vector<std::string> lines = {std::string(section.title), "", "DIGITA LA OPCION", ""};
  for (std::string_view option : section.options) {
    lines.emplace_back(option);
    lines.emplace_back();
  }
  lines.emplace_back("C - Cancelar");
  return lines;
}

void runSection(shell::Session& session, const SectionRecord& section) {
  const std::vector<std::string> menu = menuLines(section);
  const int lastOption = static_cast<int>(section.options.size());
  SectionState state;
  for (;;) {
    const int option = shell::optionMenu(session, menu, lastOption);
    session.console.clear();
    printHeading(session.console, section.heading);
    // Key 2 takes index 0 and key 3 index 1. A key of 1 would wrap to a huge index, so optionMenu
    // must not return it.
    runDialogue(session, section.dialogues[static_cast<std::size_t>(option - 2)], state);
  }
}

}  // namespace invkav
