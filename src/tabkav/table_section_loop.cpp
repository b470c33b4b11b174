/*
 * Drives one section in an endless cycle of menu, dialogue and table. The menu lines are made once
 * from the section's layout; each round then prints them, reads a key, asks for the parameters and
 * the run, and hands both to showFunctionTable. The only way out is returnToMenu.
 */
#include "tabkav/table_section_loop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "dialogue/explained_prompts.h"
#include "dialogue/handoff.h"
#include "terminal/key.h"
#include "tabkav/function_table.h"
#include "tabkav/table_layout.h"
#include "tabkav/table_run.h"

namespace tabkav {

namespace {

// The title stands centred over the "DIGITA LA OPCION" line, as in the calculator's menus.
std::string centredTitle(std::string_view name) {
  // Twice the centre column, which keeps the halving in whole numbers: a title of 21 characters
  // gets (41 − 21) / 2 = 10 spaces, and one longer than 41 gets none.
  constexpr int kCentreTwice = 41;
  const int indent = std::max(0, (kCentreTwice - static_cast<int>(name.size())) / 2);
  return std::string(static_cast<std::size_t>(indent), ' ') + std::string(name);
}

// Key 1 chooses the table; every other key leaves through the menu program.
void readMenuKey(dialogue::Session& session, const std::vector<std::string>& menu) {
  platform::Console& console = session.console;
  console.clear();
  for (const std::string& line : menu) dialogue::printLine(console, line);
  // returnToMenu must not come back here: if it did, the caller would go on to the dialogue as
  // though key 1 had been pressed.
  if (platform::digitValue(console.readKey()) != 1) dialogue::returnToMenu(session, "1");
}

void runDialogue(dialogue::Session& session, const TableSection& section) {
  platform::Console& console = session.console;
  const catalogue::Distribution& d = *section.distribution;
  console.clear();
  dialogue::printLine(console, d.heading);
  dialogue::printLine(console);
  doublelib::ParameterValues parameters{};
  dialogue::readParameters(console, d, parameters);
  // The parameters are read before the run. d.discrete decides whether the first value and the
  // step must be whole, while the menu's option line goes by section.values->kind, so the two have
  // to agree for a section.
  const TableRun run = askTableRun(console, d.variable, d.discrete);
  showFunctionTable(session, section, parameters, run);
}

}  // namespace

std::vector<std::string> tableMenuLines(const TableSection& section) {
  const TableLayout layout = tableLayout(section.values->kind, section.distribution->variable);
  return dialogue::standardMenuLines(centredTitle(section.distribution->heading), {layout.optionLine});
}

void runTableSection(dialogue::Session& session, const TableSection& section) {
  // Made once, outside the loop, because nothing in a round changes the section.
  const std::vector<std::string> menu = tableMenuLines(section);
  for (;;) {
    readMenuKey(session, menu);
    runDialogue(session, section);
  }
}

}  // namespace tabkav
