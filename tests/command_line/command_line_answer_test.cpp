// What the programs answer on their command line: --help, --version and the refusals, and
// the layout of every program's help text.

#include "command_line/command_line_answer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "command_line/suite_programs.h"
#include "command_line/usage_text.h"
#include "system/utf8.h"

namespace command_line {
namespace {

// Splits the text at each '\n' and leaves the '\n' out: "a\nb\n" gives "a" and "b". Blank lines
// are kept as empty strings, which the layout test needs to see where a list ends.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    out.push_back(text.substr(start, end - start));
  }
  // Text after the last '\n' is not in the result, so this check reports it; the lines found so
  // far are still returned.
  EXPECT_EQ(start, text.size()) << "the last line is ended";
  return out;
}

TEST(CommandLineAnswer, TheFirstArgumentDecides) {
  const std::string help = helpText(kKav);
  const std::string version = std::string("KAV (suite KAV) ") + KAV_EXPECTED_VERSION + "\n";
  struct Case {
    std::vector<std::string_view> arguments;
    int status;
    std::string out;
    std::string err;
  };
  // An accepted option gives status 0 and writes only to `out`; a refusal gives status 2 and
  // writes only to `err`. Later arguments change nothing: "--version --help" prints the version,
  // and "6 --help" is refused because of the 6.
  const Case cases[] = {
      {{"--help"}, 0, help, ""},
      {{"-h"}, 0, help, ""},
      {{"--version"}, 0, version, ""},
      {{"--help", "extra"}, 0, help, ""},
      {{"--version", "--help"}, 0, version, ""},
      {{"--helpx"}, 2, "", "KAV: opción desconocida: --helpx\nPruebe «KAV --help».\n"},
      {{"-v"}, 2, "", "KAV: opción desconocida: -v\nPruebe «KAV --help».\n"},
      {{"--"}, 2, "", "KAV: opción desconocida: --\nPruebe «KAV --help».\n"},
      {{"TRANS"}, 2, "", "KAV: no recibe argumentos: «TRANS»\nPruebe «KAV --help».\n"},
      {{"-"}, 2, "", "KAV: no recibe argumentos: «-»\nPruebe «KAV --help».\n"},
      {{"", "--help"}, 2, "", "KAV: no recibe argumentos: «»\nPruebe «KAV --help».\n"},
      {{"6", "--help"}, 2, "", "KAV: no recibe argumentos: «6»\nPruebe «KAV --help».\n"},
  };
  for (const Case& c : cases) {
    const auto answer = answerArguments(kKav, c.arguments);
    // front() on an empty vector is undefined, hence the check before the label is built.
    const std::string shown = c.arguments.empty() ? "" : std::string(c.arguments.front());
    // ASSERT leaves the test here, so the dereferences below never meet an empty optional.
    ASSERT_TRUE(answer.has_value()) << shown;
    EXPECT_EQ(answer->status, c.status) << shown;
    EXPECT_EQ(answer->out, c.out) << shown;
    EXPECT_EQ(answer->err, c.err) << shown;
  }
  EXPECT_FALSE(answerArguments(kKav, {}).has_value()) << "no arguments: the program runs";
}

TEST(CommandLineAnswer, AProgramsOwnTextGoesBeforeThePointerToTheManual) {
  const std::vector<std::string_view> arguments{"--help"};
  const auto answer = answerArguments(kNumlibEval, arguments, "Operaciones:\n  logGamma (1)\n");
  ASSERT_TRUE(answer.has_value());
  // The line breaks in the expected text matter: there must be one blank line before the program's
  // own text and one after it, although that text ends with a single '\n'.
  EXPECT_NE(answer->out.find("\n\nOperaciones:\n  logGamma (1)\n\nMás información: man numlib-eval\n"),
            std::string::npos)
      << answer->out;
}

TEST(UsageText, EveryProgramsHelpFitsEightyColumnsAndNamesItsEntriesInOneColumn) {
  for (const ProgramUsage* usage : suitePrograms()) {
    const std::string name(usage->name);
    const std::vector<std::string> text = lines(helpText(*usage));
    ASSERT_GT(text.size(), 3u) << name;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.front().rfind(name + ": ", 0), 0u) << name;
    EXPECT_EQ(text.back(), "Más información: man " + name);
    for (const std::string& line : text) {
      // Counts characters, not bytes: "ó" takes two bytes in UTF-8 but one column on the screen.
      EXPECT_LE(platform::utf8Length(line), static_cast<std::size_t>(kHelpWidth)) << name << ": " << line;
      EXPECT_TRUE(line.empty() || line.back() != ' ') << name << ": trailing blank in " << line;
    }
    // Each entry's text starts in the same column as the texts of the other entries of its
    // list, and its continuation lines start there too.
    const std::pair<std::string, std::span<const UsageEntry>> lists[] = {{"Archivos:", usage->files},
                                                                         {"Variables de entorno:", usage->variables}};
    for (const auto& [heading, entries] : lists) {
      const auto at = std::find(text.begin(), text.end(), heading);
      // The heading must appear exactly when the list has entries. ASSERT is needed because the
      // loop below starts at `at + 1`, which must not be formed from the end iterator.
      ASSERT_EQ(at == text.end(), entries.empty()) << name << ": " << heading;
      if (entries.empty()) continue;
      std::size_t column = 0;
      std::size_t seen = 0;
      for (auto line = at + 1; line != text.end() && !line->empty(); ++line) {
        // Entries are indented by two blanks, so three or more mark a continuation line. `column`
        // is still 0 before the first entry, so a list that opens with a continuation line fails.
        if (line->rfind("   ", 0) == 0) {
          EXPECT_EQ(line->find_first_not_of(' '), column) << name << ": " << *line;
          continue;
        }
        // The search starts behind the two-blank indent and stops at the first double blank, which
        // ends the name. In "  ABC  text" nameEnd is 5, the name is the 3 characters from 2, and
        // the text starts in column 7.
        const std::size_t nameEnd = line->find("  ", 2);
        ASSERT_NE(nameEnd, std::string::npos) << name << ": " << *line;
        EXPECT_EQ(line->substr(2, nameEnd - 2), entries[seen].name) << name;
        const std::size_t here = line->find_first_not_of(' ', nameEnd);
        // The first entry sets the column that the rest of its list must match; each list has its
        // own.
        if (seen == 0) column = here;
        EXPECT_EQ(here, column) << name << ": " << *line;
        ++seen;
      }
      // The loop checks only the lines it meets, so this count catches entries missing from the
      // end of the list.
      EXPECT_EQ(seen, entries.size()) << name << ": " << heading;
    }
  }
}

TEST(UsageText, VersionLineNamesTheProgramAndTheSuitesVersion) {
  for (const ProgramUsage* usage : suitePrograms()) {
    // The same version is expected for every program; only the name in front differs.
    EXPECT_EQ(versionText(*usage), std::string(usage->name) + " (suite KAV) " + KAV_EXPECTED_VERSION + "\n");
  }
}

}  // namespace
}  // namespace command_line
