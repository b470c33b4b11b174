#pragma once

// Runs the calculator on the scripted console, started by the menu program with a given
// distribution code, so that the section tests go through the dispatch as a user does.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "invkav/invkav_program.h"
#include "support/scripted_session.h"

namespace invkav_test {

// The hand-off record the menu program leaves for the calculator: the code in free format
// padded to 14 columns, the option, CR LF.
inline std::string handoffRecord(int code) {
  std::string record = " " + std::to_string(code);
  record.resize(14, ' ');
  return record + "1\r\n";
}

// Starts the calculator with `code` and runs it on the keys and lines queued so far.
inline testing_support::Ending runCalculator(testing_support::ScriptedSession& s, int code) {
  s.writeHandoffFile(handoffRecord(code));
  return s.run(invkav::runInvkav);
}

// Queues the option key, then one typed line per entry.
inline void script(testing_support::ScriptedSession& s, std::string_view key,
                   std::initializer_list<const char*> lines) {
  s.console.type(key);
  for (const char* line : lines) s.console.typeLine(line);
}

// The transcript after the last clear of the screen.
// The first n rows of the screen.
inline std::vector<std::string> firstRows(const testing_support::ScriptedSession& s, std::size_t n) {
  std::vector<std::string> rows = s.console.screenRows();
  rows.resize(n);
  return rows;
}

inline std::string sinceLastClear(const testing_support::ScriptedSession& s) {
  const std::string& t = s.console.transcript();
  const std::size_t clear = t.rfind('\f');
  return clear == std::string::npos ? t : t.substr(clear + 1);
}

}  // namespace invkav_test
