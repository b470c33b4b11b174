/*
 * Runs a distribution section from its record alone. runSection builds the menu once and then
 * repeats menu, heading and dialogue, while runDialogue reads the prompts and hands the values
 * either to a fractile table or to a solve function whose lines it prints. The section's state is
 * created before the cycle, so what one table stores is there for a later one.
 */
#include <string>
#include <vector>

#include "catalogue/distributions.h"
#include "invkav/section_record.h"
#include "dialogue/dialogue.h"
#include "dialogue/prompt.h"
#include "dialogue/table_file.h"

namespace invkav {

namespace {

void printHeading(platform::Console& console, std::string_view heading) {
  // The search result is stored in the condition, and the prefix removed includes the '\n'. "A\nB"
  // prints A as a line and leaves B with its line open; a heading that ends in '\n' leaves nothing
  // over.
  for (std::size_t end; (end = heading.find('\n')) != std::string_view::npos; heading.remove_prefix(end + 1)) {
    dialogue::printLine(console, heading.substr(0, end));
  }
  if (!heading.empty()) dialogue::printText(console, heading);
}

void runDialogue(dialogue::Session& session, const Dialogue& dialogue, SectionState& state) {
  platform::Console& console = session.console;
  if (!dialogue.intro.empty()) {
    dialogue::printLine(console, dialogue.intro);
    dialogue::printLine(console);
  }
  Values values{};
  // When the prompts are not all accepted the dialogue ends without a result or a key wait, and
  // runSection shows the menu again.
  if (!dialogue::readPrompts(console, dialogue.prompts, values)) return;
  // A table takes precedence over solve. Without one, solve is called untested, so a dialogue must
  // set one of the two.
  if (dialogue.table != nullptr) {
    dialogue::FractileTable table = dialogue.table(values, state);
    // A table's dialogue asks for the distribution's parameters and nothing else, in the
    // order of the catalogue's symbols.
    if (const catalogue::Distribution* d = catalogue::find(session.code)) {
      // Only the values actually read are passed on. Values holds four floats, so a dialogue can
      // have at most four prompts.
      table.parameters = dialogue::typedParameters(d->parameterList(), std::span(values).first(dialogue.prompts.size()));
    }
    dialogue::runFractileTable(session, table);
    return;
  }
  for (const std::string& line : dialogue.solve(values)) dialogue::printLine(console, line);
  dialogue::waitKey(console);
}

}  // namespace

std::vector<std::string> menuLines(const SectionRecord& section) {
  if (section.layout == MenuLayout::Indented) return dialogue::standardMenuLines(section.title, section.options);
  std::vector<std::string> lines = {std::string(section.title), "", "DIGITA LA OPCION", ""};
  for (std::string_view option : section.options) {
    lines.emplace_back(option);
    lines.emplace_back();
  }
  lines.emplace_back("C - Cancelar");
  return lines;
}

void runSection(dialogue::Session& session, const SectionRecord& section) {
  const std::vector<std::string> menu = menuLines(section);
  const int lastOption = static_cast<int>(section.options.size());
  SectionState state;
  for (;;) {
    const int option = dialogue::optionMenu(session, menu, lastOption);
    session.console.clear();
    printHeading(session.console, section.heading);
    // Option 2 runs dialogues[0], option 3 dialogues[1]. The index is not checked, so the record
    // needs a dialogue for each option the menu can return, and option 1 must not come back from
    // it.
    runDialogue(session, section.dialogues[static_cast<std::size_t>(option - 2)], state);
  }
}

}  // namespace invkav
