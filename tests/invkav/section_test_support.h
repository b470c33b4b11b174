#pragma once

// Running one section of the calculator on the scripted console: the keys are queued
// first, and the run ends where the queue runs dry (the screen then shows what the section
// had printed while it waited) or where a key leaves for the menu program.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/scripted_session.h"

namespace invkav_test {

using testing_support::Ending;

struct SectionRun {
  testing_support::ScriptedSession s;
  void (*section)(shell::Session&);

  SectionRun(int code, void (*run)(shell::Session&)) : section(run) { s.session.code = static_cast<float>(code); }

  // Queues the typed lines (each ended by Enter).
  SectionRun& lines(std::initializer_list<std::string_view> typed) {
    for (std::string_view line : typed) s.console.typeLine(line);
    return *this;
  }
  SectionRun& key(std::string_view k) {
    s.console.type(k);
    return *this;
  }
  Ending run() {
    return s.run([this](shell::Session& session) { section(session); });
  }
  std::vector<std::string> rows() const { return s.console.screenRows(); }
  std::vector<std::string> printedLines() const { return s.console.linesSinceClear(); }
  const std::string& transcript() const { return s.console.transcript(); }
};

// A screen row built from texts placed at 1-based columns, blanks between them.
inline std::string placed(std::initializer_list<std::pair<int, std::string_view>> cells) {
  std::string row;
  for (const auto& [column, text] : cells) {
    if (static_cast<int>(row.size()) < column - 1) row.resize(static_cast<std::size_t>(column - 1), ' ');
    row.resize(static_cast<std::size_t>(column - 1));
    row.append(text);
  }
  return row;
}

// The hand-off record written when a section is left from its menu.
inline std::string recordFor(int code) {
  std::string field = " " + std::to_string(code) + " ";
  field.resize(14, ' ');
  return field + "1\r\n";
}

// The keys that leave every calculator menu for the menu program, and the ones beyond the
// last option (they run option 2).
inline const std::vector<std::string>& leavingKeys() {
  static const std::vector<std::string> keys = {"1", "0", "C", "c", " ", "x", "\n"};
  return keys;
}

}  // namespace invkav_test
