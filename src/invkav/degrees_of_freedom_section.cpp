/*
 * Runs the menu dialogue of a distribution with the single parameter Nu: option 3 leads to the
 * fractile table, any other returned option to the search for Nu. Texts, search, cdf and row
 * function come from the section record, so the flow itself knows no particular distribution.
 * Refused input returns silently to the menu loop, which has no exit of its own.
 */
#include "invkav/degrees_of_freedom_section.h"

#include <string>
#include <vector>

#include "shell/dialogue.h"

namespace invkav {

namespace {

void solveForNu(platform::Console& console, const DegreesOfFreedomSection& s) {
  shell::printLine(console, s.solveLine);
  shell::printLine(console);
  const float A = shell::promptNumber(console, s.promptA);
  shell::printLine(console);
  // Negating the range test refuses NaN along with 0, 1 and everything outside them.
  if (!(A > 0 && A < 1)) return;
  const float value = shell::promptNumber(console, s.promptValue);
  shell::printLine(console);
  if (s.valueMustBePositive && !(value > 0)) return;

  const DegreesOfFreedomResult result = s.search(A, value);
  if (result.value) {
    const float Nu = *result.value;
    shell::printText(console, "La solución es Nu = ");
    shell::printNumber(console, Nu);
    console.newline();
    shell::printLine(console);
    shell::printText(console, "es decir F(");
    shell::printNumber(console, value);
    shell::printText(console, "/");
    shell::printNumber(console, Nu);
    shell::printText(console, ") = ");
    // F is computed again at the Nu just printed, so this shows the level really reached, which
    // can differ slightly from A.
    shell::printPicture(console, "#.####", s.cdf(value, Nu));
  } else {
    shell::printLine(console, result.reason);
  }
  // Keeps the answer on screen before the loop returns to the menu; the early returns above skip
  // this wait.
  shell::waitKey(console);
}

void fractileTable(shell::Session& session, const DegreesOfFreedomSection& s) {
  platform::Console& console = session.console;
  shell::printLine(console, s.tableLine);
  shell::printLine(console);
  const float Nu = shell::promptNumber(console, "Número de grados de libertad Nu = ");
  shell::printLine(console);
  if (!(Nu > 0)) return;

  shell::FractileTableSpec table;
  table.title = s.title;
  table.headings = {{std::string(s.columnHeading), 23}};
  table.printParameterHeader = [Nu](platform::Console& c) {
    shell::printText(c, "Nu=");
    shell::printNumber(c, Nu);
    c.newline();
    shell::printLine(c);
  };
  // Nu and the row pointer are captured by value, so the callback holds no reference to the
  // section record.
  table.row = [Nu, row = s.row](float A, const shell::ColumnTemplates&) { return row(Nu, A); };
  shell::runFractileTable(session, table);
}

}  // namespace

void runDegreesOfFreedomSection(shell::Session& session, const DegreesOfFreedomSection& s) {
  const std::vector<std::string> lines =
      shell::standardMenuLines(s.menuTitle, {s.functionsOption, s.solveOption, s.tableOption});
  for (;;) {
    const int option = shell::optionMenu(session, lines, 3);
    session.console.clear();
    // Leaves the line open: the first printLine of either branch completes it, so nothing may be
    // printed in between.
    shell::printText(session.console, s.heading);
    if (option == 3) {
      fractileTable(session, s);
    } else {
      solveForNu(session.console, s);
    }
  }
}

}  // namespace invkav
