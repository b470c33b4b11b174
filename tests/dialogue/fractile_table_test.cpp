#include "dialogue/fractile_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "dialogue/free_format.h"
#include "support/scripted_session.h"

namespace dialogue {
namespace {

using testing_support::Ending;
using testing_support::ScriptedSession;

// A table whose value column shows the row's area doubled, so rows are easy to check.
FractileTable doublingTable() {
  FractileTable table;
  table.title = "DISTRIBUCION DE PRUEBA";
  table.headings = {{"x"}};
  table.row = [](float A, const ColumnTemplates&) { return TableRow{{freeFormat(2 * A)}, {}}; };
  return table;
}

// Types the frame's three answers: first area value, increment and count.
void typeDialogue(ScriptedSession& s, const std::string& A1, const std::string& h, const std::string& n) {
  s.console.typeLine(A1);
  s.console.typeLine(h);
  s.console.typeLine(n);
}

TEST(FractileTable, ScreenLayoutAndRows) {
  ScriptedSession s;
  typeDialogue(s, ".9", ".06", "10");
  s.console.type("k");
  ASSERT_EQ(s.run([](Session& session) { runFractileTable(session, doublingTable()); }), Ending::Returned);
  const auto rows = s.console.screenRows();
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "              DISTRIBUCION DE PRUEBA");
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(rows[3], "  A                   x");
  EXPECT_EQ(rows[4], "");
  // .9 and .96; the third area, 1.02, is not below 1
  EXPECT_EQ(rows[5], " 0.90                1.8");
  EXPECT_EQ(rows[6], " 0.96                1.92");
  EXPECT_EQ(rows[7], "");
  EXPECT_EQ(s.console.keysLeft(), 0u);
}

TEST(FractileTable, DialogueLinesBeforeTheTable) {
  ScriptedSession s;
  FractileTable table = doublingTable();
  table.countPrompt = "Cantidad de valores=";
  typeDialogue(s, ".5", "0", "1");
  s.console.type("k");
  s.run([&](Session& session) { runFractileTable(session, table); });
  const std::string& t = s.console.transcript();
  EXPECT_EQ(t.substr(0, t.find('\f')), "Primer valor de área = .5\n\nIncremento h = 0\n\nCantidad de valores=1\n");
}

TEST(FractileTable, ZeroIncrementRepeatsTheRow) {
  ScriptedSession s;
  typeDialogue(s, ".5", "0", "3");
  s.console.type("k");
  s.run([](Session& session) { runFractileTable(session, doublingTable()); });
  const auto rows = s.console.screenRows();
  for (int i = 5; i < 8; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)], " 0.5                 1") << i;
  EXPECT_EQ(rows[8], "");
}

TEST(FractileTable, FractionalCountGivesItsIntegerPartOfRows) {
  ScriptedSession s;
  typeDialogue(s, ".1", ".1", "2.5");
  s.console.type("k");
  s.run([](Session& session) { runFractileTable(session, doublingTable()); });
  const auto rows = s.console.screenRows();
  EXPECT_EQ(rows[5], " 0.1                 .2");
  EXPECT_EQ(rows[6], " 0.2                 .4");
  EXPECT_EQ(rows[7], "");
}

TEST(FractileTable, HalfCountPrintsTheFrameAndNoRow) {
  ScriptedSession s;
  typeDialogue(s, ".1", ".1", ".5");
  s.console.type("k");
  ASSERT_EQ(s.run([](Session& session) { runFractileTable(session, doublingTable()); }), Ending::Returned);
  const auto rows = s.console.screenRows();
  EXPECT_EQ(rows[1], "              DISTRIBUCION DE PRUEBA");
  EXPECT_EQ(rows[3], "  A                   x");
  EXPECT_EQ(rows[5], "");
  EXPECT_EQ(s.console.keysLeft(), 0u);  // the final key was read
}

struct RangeCase {
  const char* A1;
  const char* n;
};

class OutOfRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(OutOfRange, FirstAreaOrCountBackToTheMenuWithoutAMessage) {
  ScriptedSession s;
  typeDialogue(s, GetParam().A1, ".1", GetParam().n);
  const std::size_t keysBefore = s.console.keysLeft();
  ASSERT_EQ(s.run([](Session& session) { runFractileTable(session, doublingTable()); }), Ending::Returned);
  EXPECT_EQ(s.console.transcript().find('\f'), std::string::npos);
  EXPECT_LT(s.console.keysLeft(), keysBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, OutOfRange,
                         ::testing::Values(RangeCase{"0", "5"}, RangeCase{"1", "5"}, RangeCase{"-.2", "5"},
                                           RangeCase{"", "5"}, RangeCase{".5", "0"}, RangeCase{".5", "-3"}));

TEST(FractileTable, FirstAreaOutOfRangeAsksNothingMore) {
  ScriptedSession s;
  s.console.typeLine("1");
  s.console.typeLine(".1");
  s.run([](Session& session) { runFractileTable(session, doublingTable()); });
  EXPECT_EQ(s.console.keysLeft(), 3u);  // ".1" and Enter were not read
}

// Counts the pauses: each reads one typed line with no prompt.
int pausesIn(const std::string& transcript) {
  int pauses = 0;
  std::size_t at = 0;
  while ((at = transcript.find("PAUSA", at)) != std::string::npos) {
    ++pauses;
    ++at;
  }
  return pauses;
}

TEST(FractileTable, PausesAfterEveryFifteenRowsAndNotAtTheEnd) {
  for (const auto& [count, pauses] : {std::pair{31, 2}, std::pair{30, 2}, std::pair{15, 1}, std::pair{14, 0}}) {
    ScriptedSession s;
    typeDialogue(s, ".001", ".001", std::to_string(count));
    for (int i = 0; i < pauses; ++i) s.console.typeLine("PAUSA");
    s.console.type("k");
    ASSERT_EQ(s.run([](Session& session) { runFractileTable(session, doublingTable()); }), Ending::Returned) << count;
    EXPECT_EQ(pausesIn(s.console.transcript()), pauses) << count;
    EXPECT_EQ(s.console.keysLeft(), 0u) << count;
    // The pause line stands right after the 15th and 30th rows (the transcript holds
    // the title, an empty line, the headings and an empty line before row 1).
    const auto lines = s.console.linesSinceClear();
    if (pauses >= 1) {
      EXPECT_EQ(lines[3 + 15].substr(0, 6), " 0.015") << count;
      EXPECT_EQ(lines[3 + 16], "PAUSA") << count;
    }
    if (pauses == 2) {
      EXPECT_EQ(lines[3 + 31].substr(0, 6), " 0.030") << count;
      EXPECT_EQ(lines[3 + 32], "PAUSA") << count;
    }
  }
}

TEST(FractileTable, ThirtyRowsPauseAfterRowThirtyAndThenWaitForTheKey) {
  ScriptedSession s;
  typeDialogue(s, ".01", ".01", "30");
  s.console.typeLine("");
  s.console.typeLine("");
  // no final key: the table must still be waiting for it
  EXPECT_EQ(s.run([](Session& session) { runFractileTable(session, doublingTable()); }), Ending::InputEnded);
  const auto lines = s.console.linesSinceClear();
  EXPECT_EQ(lines[3 + 30 + 1].substr(0, 5), " 0.30");
  EXPECT_EQ(lines[3 + 30 + 2], "");  // the pause line after row 30
}

TEST(FractileTable, NegativeIncrementStopsAtTheFirstAreaNotAboveZero) {
  ScriptedSession s;
  typeDialogue(s, ".1", "-.05", "10");
  s.console.type("k");
  ASSERT_EQ(s.run([](Session& session) { runFractileTable(session, doublingTable()); }), Ending::Returned);
  const auto rows = s.console.screenRows();
  EXPECT_EQ(rows[5], "  0.10               .2");  // "-.05" gives the template "###.##"
  EXPECT_EQ(rows[6], "  0.05               .1");
  EXPECT_EQ(rows[7], "El área A = 0 no es mayor que 0: la tabla termina aquí.");
  EXPECT_EQ(rows[8], "");
}

TEST(FractileTable, AreaRoundedOnceToSinglePrecision) {
  // .01 + 99·.01 in double rounds to 1 in single: a table of 1 % steps ends at .99 (rounding
  // the product first would give .99999994 and a row printed as 1.00).
  ScriptedSession s;
  typeDialogue(s, ".01", ".01", "100");
  for (int i = 0; i < 6; ++i) s.console.typeLine("");
  s.console.type("k");
  ASSERT_EQ(s.run([](Session& session) { runFractileTable(session, doublingTable()); }), Ending::Returned);
  const auto lines = s.console.linesSinceClear();
  int rows = 0;
  std::string last;
  for (const std::string& line : lines) {
    if (line.rfind(" 0.", 0) == 0 || line.rfind(" 1.", 0) == 0) {
      ++rows;
      last = line;
    }
  }
  EXPECT_EQ(rows, 99);
  EXPECT_EQ(last.substr(0, 5), " 0.99");

  // With a negative increment the area of .3 − 3·.1 is 7.45E-09 in double, above 0: a row.
  ScriptedSession t;
  typeDialogue(t, ".3", "-.1", "10");
  t.console.type("k");
  t.run([](Session& session) { runFractileTable(session, doublingTable()); });
  const auto rowsOnScreen = t.console.screenRows();
  EXPECT_EQ(rowsOnScreen[8].substr(0, 5), "  0.0");  // "-.1" gives the template "###.#"
  EXPECT_NE(rowsOnScreen[8].find("1.490116E-08"), std::string::npos) << rowsOnScreen[8];
  EXPECT_EQ(rowsOnScreen[9], "El área A = -9.999999E-02 no es mayor que 0: la tabla termina aquí.");
}

TEST(FractileTable, RowWithoutAValueEndsTheTableWithItsReason) {
  ScriptedSession s;
  FractileTable table = doublingTable();
  table.row = [](float A, const ColumnTemplates&) {
    if (A > .25f) return TableRow{{}, {}};
    return TableRow{{freeFormat(A)}, {}};
  };
  typeDialogue(s, ".1", ".1", "9");
  s.console.type("k");
  s.run([&](Session& session) { runFractileTable(session, table); });
  const auto rows = s.console.screenRows();
  EXPECT_EQ(rows[6], " 0.2                 .2");
  EXPECT_EQ(rows[7], "No hay valor para el área A = .3: la tabla termina aquí.");
  table.row = [](float, const ColumnTemplates&) { return TableRow{{}, "No se encontró el fractil."}; };
  ScriptedSession t;
  typeDialogue(t, ".1", ".1", "9");
  t.console.type("k");
  t.run([&](Session& session) { runFractileTable(session, table); });
  EXPECT_EQ(t.console.screenRows()[5], "No se encontró el fractil.");
}

TEST(FractileTable, ParameterHeaderAndTemplatesFromTheReferenceValue) {
  ScriptedSession s;
  std::string seenTemplate;
  FractileTable table = doublingTable();
  table.reference = "100";
  table.parameterHeader = {"µ = 100", ""};
  table.row = [&](float A, const ColumnTemplates& templates) {
    seenTemplate = templates.value;
    return TableRow{{freeFormat(A)}, {}};
  };
  typeDialogue(s, ".5", ".1", "1");
  s.console.type("k");
  s.run([&](Session& session) { runFractileTable(session, table); });
  EXPECT_EQ(seenTemplate, "####.###");
  const auto rows = s.console.screenRows();
  EXPECT_EQ(rows[3], "µ = 100");
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(rows[5], "  A                   x");
}

TEST(FractileTable, CellsStandAtTheColumnsOfTheirHeadings) {
  ScriptedSession s;
  FractileTable table = doublingTable();
  table.headings = {{"z", kZColumn}, {"x", kXColumn}};
  table.row = [](float, const ColumnTemplates&) { return TableRow{{"zz", "xx"}, {}}; };
  typeDialogue(s, ".5", ".1", "1");
  s.console.type("k");
  s.run([&](Session& session) { runFractileTable(session, table); });
  const auto rows = s.console.screenRows();
  EXPECT_EQ(rows[3], "  A                  z            x");
  EXPECT_EQ(rows[5], " 0.5                zz           xx");
}

TEST(FractileTable, HugeCountWithZeroIncrementStillAdvances) {
  // A count beyond 2^24 must not freeze the row counter: with a pause line given after
  // each page the table keeps printing until the input ends.
  ScriptedSession s;
  typeDialogue(s, ".5", "0", "1E+30");
  for (int i = 0; i < 3; ++i) s.console.typeLine("");
  EXPECT_EQ(s.run([](Session& session) { runFractileTable(session, doublingTable()); }), Ending::InputEnded);
  // 5 dialogue lines, 4 lines of frame, 4 pages of 15 rows and the 3 pause lines between
  // them; input ends at the fourth pause.
  EXPECT_EQ(std::count(s.console.transcript().begin(), s.console.transcript().end(), '\n'), 5 + 4 + 4 * 15 + 3);
}

// With a folder for tables, a table that ends before its first row (a count below 1, a first
// area without a value) saves no file and says so before the key wait.
TEST(FractileTable, ATableWithoutRowsIsNotSavedAndSaysSo) {
  FractileTable noValue = doublingTable();
  noValue.row = [](float, const ColumnTemplates&) { return TableRow{}; };
  const struct {
    const char* what;
    FractileTable table;
    const char* count;
  } cases[] = {{"a count below 1", doublingTable(), ".5"}, {"no value at the first area", noValue, "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSession s;
    testing_support::TempFolder saved;
    s.session.tableFolder = saved.path();
    typeDialogue(s, ".5", ".1", c.count);
    s.console.type("k");
    ASSERT_EQ(s.run([&](Session& session) { runFractileTable(session, c.table); }), Ending::Returned);
    EXPECT_TRUE(std::filesystem::is_empty(saved.path()));
    EXPECT_NE(s.console.transcript().find("La tabla no tiene filas: no se guardó ningún archivo.\n"), std::string::npos)
        << s.console.transcript();
  }
}

}  // namespace
}  // namespace dialogue
