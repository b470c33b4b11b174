/*
 * Runs a noncentral section from its description: menu, heading, then one dialogue that reads the
 * parameters and prints the table of y. The values are gathered in prompt order, and the header
 * labels and the quantile rely on that same order.
 */
#include "invkav/noncentral_table_section.h"

#include <cmath>

#include "invkav/wide_quantity.h"
#include "shell/dialogue.h"
#include "shell/fractile_table.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

void runDialogue(shell::Session& session, const NoncentralSection& section) {
  platform::Console& console = session.console;
  shell::printLine(console, section.firstLine);
  shell::printLine(console);
  std::vector<float> values;
  for (const NoncentralParameter& parameter : section.parameters) {
    const float value = shell::promptNumber(console, parameter.prompt);
    shell::printLine(console);
    // A refused value is not asked for again: the dialogue ends and the caller's loop shows the
    // option menu.
    if (!parameter.accepts(value)) return;
    values.push_back(value);
  }

  shell::FractileTableSpec table;
  table.title = section.tableTitle;
  table.headings = {{"y", 23}};
  // This lambda and the row's hold section and values by reference, which works because the table
  // runs before this function returns.
  table.printParameterHeader = [&section, &values](platform::Console& c) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      shell::printText(c, section.parameters[i].headerLabel);
      shell::printNumber(c, values[i]);
    }
    c.newline();
    shell::printLine(c);
  };
  table.row = [&section, &values](float A, const shell::ColumnTemplates&) {
    const float y = section.quantile(values, A);
    // Tested first, so that only a finite y reaches the comparison and formatting below.
    if (!std::isfinite(y)) return shell::TableRow{};
    if (belowSingleFractile(y, section.positiveSupport)) return shell::TableRow{{{21, belowSingleText()}}, {}};
    return shell::TableRow{{{21, shell::freeFormat(y)}}, {}};
  };
  shell::runFractileTable(session, table);
}

}  // namespace

void runNoncentralSection(shell::Session& session, const NoncentralSection& section) {
  const std::vector<std::string> lines =
      shell::standardMenuLines(section.menuTitle, {"    1 - Tabla de funciones F(y) y G(y)", section.optionLine});
  for (;;) {
    shell::optionMenu(session, lines, 2);
    session.console.clear();
    shell::printText(session.console, section.heading);
    runDialogue(session, section);
  }
}

}  // namespace invkav
