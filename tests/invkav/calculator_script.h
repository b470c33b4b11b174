#pragma once

// The one harness of the calculator's section tests: the calculator runs on the scripted
// console, started as the menu program starts it, with a distribution code, on the keys
// and lines queued first. The run ends where the queue runs dry (the screen then shows what
// the section had printed while it waited) or where a key leaves for the menu program.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "invkav/invkav_program.h"
#include "support/scripted_session.h"

namespace invkav_test {

using testing_support::Ending;

// The hand-off record the menu program leaves for the calculator, and the one the
// calculator writes when a section is left from its menu: the code in free format padded
// to 14 columns, the option "1", CR LF.
inline std::string handoffRecord(int code) {
  std::string record = " " + std::to_string(code);
  record.resize(14, ' ');
  return record + "1\r\n";
}
inline std::string recordFor(int code) { return handoffRecord(code); }

// Starts the calculator with `code` and runs it on the keys and lines queued so far.
inline Ending runCalculator(testing_support::ScriptedSession& s, int code) {
  s.writeHandoffFile(handoffRecord(code));
  return s.run(invkav::runInvkav);
}

// Queues the option key, then one typed line per entry.
inline void script(testing_support::ScriptedSession& s, std::string_view key,
                   std::initializer_list<const char*> lines) {
  s.console.type(key);
  for (const char* line : lines) s.console.typeLine(line);
}

// One run of the calculator on the section of a code: keys and typed lines are queued,
// then run() starts it.
struct SectionRun {
  testing_support::ScriptedSession s;
  int code;

  explicit SectionRun(int code) : code(code) {}

  // Queues the typed lines (each ended by Enter).
  SectionRun& lines(std::initializer_list<std::string_view> typed) {
    for (std::string_view line : typed) s.console.typeLine(line);
    return *this;
  }
  SectionRun& lines(const std::vector<std::string>& typed) {
    for (const std::string& line : typed) s.console.typeLine(line);
    return *this;
  }
  SectionRun& key(std::string_view k) {
    s.console.type(k);
    return *this;
  }
  Ending run() { return runCalculator(s, code); }
  std::vector<std::string> rows() const { return s.console.screenRows(); }
  std::vector<std::string> printedLines() const { return s.console.linesSinceClear(); }
  const std::string& transcript() const { return s.console.transcript(); }
};

// An option key, the typed lines and optionally more keys, run at once.
struct SectionScript {
  SectionRun r;
  testing_support::ScriptedSession& s = r.s;
  Ending ending = Ending::Returned;

  SectionScript(int code, char key, const std::vector<std::string>& lines, const std::string& keysAfter = "")
      : r(code) {
    r.key(std::string(1, key)).lines(lines).key(keysAfter);
    ending = r.run();
  }

  std::vector<std::string> rows() const { return r.rows(); }
  std::vector<std::string> linesSinceClear() const { return r.printedLines(); }
};

// The first n rows of the screen.
inline std::vector<std::string> firstRows(const testing_support::ScriptedSession& s, std::size_t n) {
  std::vector<std::string> rows = s.console.screenRows();
  rows.resize(n);
  return rows;
}

// The transcript after the last clear of the screen.
inline std::string sinceLastClear(const testing_support::ScriptedSession& s) {
  const std::string& t = s.console.transcript();
  const std::size_t clear = t.rfind('\f');
  return clear == std::string::npos ? t : t.substr(clear + 1);
}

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

// The screen holds `expected` from its first row on, and nothing below.
inline void expectScreen(const std::vector<std::string>& rows, const std::vector<std::string>& expected) {
  ASSERT_LE(expected.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string want = i < expected.size() ? expected[i] : "";
    EXPECT_EQ(rows[i], want) << "row " << i;
  }
}

// The screen rows that are not empty, in order.
inline std::vector<std::string> nonEmptyRows(const std::vector<std::string>& rows) {
  std::vector<std::string> out;
  for (const std::string& row : rows) {
    if (!row.empty()) out.push_back(row);
  }
  return out;
}

// The keys that leave every calculator menu for the menu program.
inline const std::vector<std::string>& leavingKeys() {
  static const std::vector<std::string> keys = {"1", "0", "C", "c", " ", "x", "\n"};
  return keys;
}

}  // namespace invkav_test
