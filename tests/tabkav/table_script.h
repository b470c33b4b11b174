#pragma once

// The harness of the function tables' tests: TABKAV runs on the scripted console, started as
// the menu program starts it, with a distribution code, on the keys and lines queued first.
// The run ends where the queue runs dry (the screen then shows what was printed while it
// waited) or where a key leaves for the menu program.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/scripted_session.h"
#include "tabkav/tabkav_program.h"

namespace tables_test {

using testing_support::Ending;

// The hand-off record the menu program leaves: the code in free format padded to 14 columns,
// the option "1", CR LF.
inline std::string handoffRecord(int code) {
  std::string record = " " + std::to_string(code);
  record.resize(14, ' ');
  return record + "1\r\n";
}

// Key 1 of the section's menu, then one typed line per entry.
inline void queueTable(testing_support::ScriptedSession& s, std::initializer_list<std::string_view> lines) {
  s.console.type("1");
  for (std::string_view line : lines) s.console.typeLine(line);
}

inline Ending runTables(testing_support::ScriptedSession& s, int code) {
  s.writeHandoffFile(handoffRecord(code));
  return s.run(tabkav::runTabkav);
}

// The screen's rows 1 to 25 (index 0 is row 1).
inline std::string row(const testing_support::ScriptedSession& s, int number) {
  return s.console.screenRows()[static_cast<std::size_t>(number - 1)];
}

inline bool transcriptHas(const testing_support::ScriptedSession& s, std::string_view text) {
  return s.console.transcript().find(text) != std::string::npos;
}

// The screen shows the section's menu, waiting for its key.
inline bool showsMenu(const testing_support::ScriptedSession& s) {
  const std::vector<std::string> rows = s.console.screenRows();
  return rows[3] == "            DIGITA LA OPCION" && rows[7] == "    C - Cancelar";
}

}  // namespace tables_test
