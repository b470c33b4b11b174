#pragma once

// Runs a section of the calculator on the scripted console: an option key, the typed
// lines, and optionally more keys. Input runs dry at the next read, which ends the run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_session.h"

namespace invkav_test {

using SectionRun = void (*)(shell::Session&);

struct SectionScript {
  testing_support::ScriptedSession s;
  testing_support::Ending ending = testing_support::Ending::Returned;

  SectionScript(float code, SectionRun run, char key, const std::vector<std::string>& lines,
                const std::string& keysAfter = "") {
    s.session.code = code;
    s.console.press(platform::Key::character(static_cast<char32_t>(key)));
    for (const std::string& line : lines) s.console.typeLine(line);
    s.console.type(keysAfter);
    ending = s.run(run);
  }

  std::vector<std::string> rows() const { return s.console.screenRows(); }
  std::vector<std::string> linesSinceClear() const { return s.console.linesSinceClear(); }
};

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

}  // namespace invkav_test
