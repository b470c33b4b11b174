#include "tabkav/table_section_loop.h"

#include <array>
#include <string>
#include <vector>

#include "terminal/key.h"
#include "dialogue/dialogue.h"
#include "dialogue/handoff.h"
#include "dialogue/parameter_prompt.h"
#include "dialogue/prompt.h"
#include "tabkav/function_table.h"
#include "tabkav/table_layout.h"
#include "tabkav/table_run.h"

namespace tabkav {

namespace {

// The title stands centred over the "DIGITA LA OPCION" line, as in the calculator's menus.
std::string centredTitle(std::string_view name) {
  constexpr int kCentreTwice = 41;
  const int indent = std::max(0, (kCentreTwice - static_cast<int>(name.size())) / 2);
  return std::string(static_cast<std::size_t>(indent), ' ') + std::string(name);
}

// Key 1 chooses the table; every other key leaves through the menu program.
void readMenuKey(dialogue::Session& session, const std::vector<std::string>& menu) {
  platform::Console& console = session.console;
  console.clear();
  for (const std::string& line : menu) dialogue::printLine(console, line);
  if (platform::digitValue(console.readKey()) != 1) dialogue::returnToMenu(session, "1");
}

// The parameters, as the calculator (or the plotter) asks them, each value also tested against
// what the table's values can take; false when one is out of range.
bool askParameters(platform::Console& console, const TableSection& section, std::span<float> values) {
  const doublelib::TableEntry& entry = section.values();
  const dialogue::AlsoAccepts tableTakes = [&entry](std::size_t i, std::span<const float> typed) {
    doublelib::ParameterValues p{};
    for (std::size_t k = 0; k < typed.size() && k < p.size(); ++k) p[k] = typed[k];
    return doublelib::parameterAccepted(entry, i, p);
  };
  if (!section.plotterPrompts.empty()) {
    return dialogue::readParameterPrompts(console, section.plotterPrompts, values, tableTakes);
  }
  return dialogue::readPrompts(console, section.prompts, values, tableTakes);
}

void runDialogue(dialogue::Session& session, const TableSection& section) {
  platform::Console& console = session.console;
  console.clear();
  dialogue::printLine(console, section.name);
  dialogue::printLine(console);
  std::array<float, 3> parameters{};
  if (!askParameters(console, section, parameters)) return;
  const bool discrete = section.values().kind == doublelib::TableKind::Discrete;
  const std::optional<TableRun> run = askTableRun(console, section.variable, discrete);
  if (!run) return;
  showFunctionTable(session, section, std::span(parameters).first(section.parameterCount()), *run);
}

}  // namespace

std::vector<std::string> tableMenuLines(const TableSection& section) {
  const TableLayout layout = tableLayout(section.values().kind, section.variable);
  return dialogue::standardMenuLines(centredTitle(section.name), {layout.optionLine});
}

void runTableSection(dialogue::Session& session, const TableSection& section) {
  const std::vector<std::string> menu = tableMenuLines(section);
  for (;;) {
    readMenuKey(session, menu);
    runDialogue(session, section);
  }
}

}  // namespace tabkav
