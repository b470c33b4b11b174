#include "kav/suite_menu.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <vector>

#include "catalogue/distributions.h"
#include "support/scripted_session.h"

namespace kav {
namespace {

using platform::Key;
using platform::KeyKind;
using testing_support::ScriptedSession;

TEST(SuiteMenu, TypedCodeAndCalculatorWriteTheRecord) {
  ScriptedSession s;
  s.console.typeLine("9");
  // The code needs Enter, which typeLine adds, but the activity is taken on a single key, so plain
  // type is enough here.
  s.console.type("1");
  const auto choice = runSuiteMenu(s.console, s.handoffPath());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(*choice, (Choice{9, Activity::Calculator}));
  // The activity digit stands in the same column for a one-digit and a two-digit code; compare the
  // " 13           1" record used below.
  EXPECT_EQ(s.handoffFile(), std::string(" 9            1\r\n"));
  EXPECT_STREQ(programName(choice->activity), "INVKAV");
}

TEST(SuiteMenu, RecordLeftBehindIsSelectedAndDeleted) {
  ScriptedSession s;
  s.writeHandoffFile(" 13           1\r\n");
  s.console.press(KeyKind::Down);  // from Pareto (13) to Beta (14)
  // No code has been typed, so Enter takes the highlighted line, which the old record put on
  // Pareto and Down moved to Beta.
  s.console.press(KeyKind::Enter);
  s.console.type("2");
  const auto choice = runSuiteMenu(s.console, s.handoffPath());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(*choice, (Choice{14, Activity::Plotter}));
  EXPECT_STREQ(programName(choice->activity), "GRAFKAV");
}

TEST(SuiteMenu, LeavingDeletesTheOldRecordAndWritesNone) {
  ScriptedSession s;
  s.writeHandoffFile(" 9            1\r\n");
  s.console.type("ss");
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  EXPECT_FALSE(s.handoffFile().has_value());
  // Both keys must be consumed: the first s only raises the question and the second confirms it. A
  // menu that left on the first would have one key remaining.
  EXPECT_EQ(s.console.keysLeft(), 0u);
}

// Within a suite, the record of the suite's program is taken from the suite's own file and
// the choice written there; the shared file (another suite's mark) is left alone.
TEST(SuiteMenu, ASuiteHandsOnThroughItsOwnFile) {
  ScriptedSession s;
  s.joinSuite();
  s.writeHandoffFile(" 5            1\r\n");
  testing_support::writeWholeFile(s.session.suiteHandoffPath, " 13           1\r\n");
  s.console.press(KeyKind::Down);  // from Pareto (13) to Beta (14)
  s.console.press(KeyKind::Enter);
  s.console.type("1");
  const auto choice = runSuiteMenu(s.console, s.handoffPath(), s.session.suiteHandoffPath);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(*choice, (Choice{14, Activity::Calculator}));
  EXPECT_EQ(s.suiteHandoffFile(), std::string(" 14           1\r\n"));
  EXPECT_EQ(s.handoffFile(), std::string(" 5            1\r\n"));
}

// A signal that ends the menu program leaves the highlighted distribution in the shared
// file, for the next menu program to highlight.
TEST(SuiteMenu, ASignalLeavesTheHighlightedDistribution) {
  ScriptedSession s;
  s.writeHandoffFile(" 13           1\r\n");
  s.console.press(KeyKind::Down);
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  ASSERT_TRUE(platform::exitRecordArmed());
  platform::writeExitRecord();  // what INT, QUIT, TERM and HUP do
  EXPECT_EQ(s.handoffFile(), std::string(" 14           1\r\n"));
}

TEST(SuiteMenu, EndOfInputLeaves) {
  ScriptedSession s;
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
}

TEST(SuiteMenu, OnlyActivitiesAProgramServesAreOffered) {
  ScriptedSession s;
  s.console.typeLine("15");  // inverted gamma: the plotter only
  s.console.type("1");       // not offered: ignored
  s.console.type("2");
  const auto choice = runSuiteMenu(s.console, s.handoffPath());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(*choice, (Choice{15, Activity::Plotter}));
  // Had the 1 been accepted, the menu would have returned at once with the 2 still queued.
  EXPECT_EQ(s.console.keysLeft(), 0u);
  bool offered = false;
  for (const std::string& row : s.console.screenRows()) {
    EXPECT_EQ(row.find("1 - Calculadora"), std::string::npos) << row;
    offered = offered || row.find("2 - Gráfica de la función de densidad f(x)") != std::string::npos;
  }
  EXPECT_TRUE(offered);
}

TEST(SuiteMenu, BinomialOffersOnlyTheCalculator) {
  ScriptedSession s;
  s.console.typeLine("1");
  s.console.type("2");  // no graph: ignored
  s.console.type("c");  // back to the list
  // These two keys are read as leaving only if the 2 was ignored and c really went back to the
  // list. A menu that accepted the 2 would have returned a choice with keys left over.
  s.console.type("ss");
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  EXPECT_EQ(s.console.keysLeft(), 0u);
}

TEST(SuiteMenu, UnknownCodeShowsAMessageAndStays) {
  ScriptedSession s;
  s.console.typeLine("4");
  const auto run = [&] { return runSuiteMenu(s.console, s.handoffPath()); };
  EXPECT_FALSE(run().has_value());  // input ends on the list
  bool shown = false;
  for (const std::string& row : s.console.screenRows()) {
    shown = shown || row.find("No hay ninguna distribución con el código 4.") != std::string::npos;
  }
  EXPECT_TRUE(shown);
}

TEST(SuiteMenu, ListShowsEveryDistributionWithColoursOfTheSuite) {
  ScriptedSession s;
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  std::string all;
  for (const std::string& row : s.console.screenRows()) all += row + "\n";
  // The names come from the catalogue itself, so a distribution added there but not drawn in the
  // list fails here.
  for (const catalogue::Distribution& d : catalogue::distributions()) {
    EXPECT_NE(all.find(std::string(d.name)), std::string::npos) << d.name;
  }
  EXPECT_EQ(s.console.screen().at(25, 1).bg, 1);
  EXPECT_EQ(s.console.screen().at(25, 1).fg, 7);
}

// Where the list draws a distribution's line, and whether it is the highlighted one.
bool highlighted(const ScriptedSession& s, int index) {
  // Two columns of ten lines, both starting at row 6. Index 4 is at row 10, column 5, and index 14
  // at row 10, column 43. A change in the list's layout has to be repeated here.
  const int row = 6 + index % 10;
  const int col = index < 10 ? 5 : 43;
  return s.console.screen().at(row, col).bg == 7;
}

// Gives −1 when no line is highlighted. A second highlighted line fails the test but does not stop
// the scan, so the last one found is returned.
int highlightedIndex(const ScriptedSession& s) {
  int found = -1;
  for (int i = 0; i < 20; ++i) {
    if (highlighted(s, i)) {
      EXPECT_EQ(found, -1) << "two lines highlighted";
      found = i;
    }
  }
  return found;
}

// Rows are joined with a newline, so a text that wraps onto a second row is not found.
bool screenShows(const ScriptedSession& s, const std::string& text) {
  std::string all;
  for (const std::string& row : s.console.screenRows()) all += row + "\n";
  return all.find(text) != std::string::npos;
}

TEST(SuiteMenu, TheHighlightFollowsATypedCode) {
  struct Case {
    const char* typed;
    int index;  // of the highlighted line afterwards
  };
  // From Pareto (13, index 10): each code typed so far that names a distribution moves it.
  for (const Case& c :
       {Case{"1", 0}, Case{"17", 14}, Case{"2", 10}, Case{"22", 19}, Case{"9", 6}, Case{"1.", 0}, Case{"170", 14}}) {
    SCOPED_TRACE(c.typed);
    ScriptedSession s;
    // Starting on index 10 lets the case "2" show that a code naming nothing leaves the highlight
    // where it was.
    s.writeHandoffFile(" 13           1\r\n");
    // No Enter follows, so the highlight is read while the code is still being typed. With "170",
    // 1 moves it to index 0, 17 to index 14, and 170 names nothing, so it stays at 14.
    s.console.type(c.typed);
    EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
    EXPECT_EQ(highlightedIndex(s), c.index);
  }
}

TEST(SuiteMenu, BackspaceMovesTheHighlightBackWithTheCode) {
  ScriptedSession s;
  s.console.type("17");
  s.console.press(KeyKind::Backspace);
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  EXPECT_EQ(highlightedIndex(s), 0);  // "1": Binomial
}

TEST(SuiteMenu, ACodeWithADecimalPointIsNotReadAsAnotherCode) {
  ScriptedSession s;
  s.console.typeLine("2.5");  // not 25, and not 2
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  EXPECT_TRUE(screenShows(s, "No hay ninguna distribución con el código 2.5."));
  EXPECT_FALSE(s.handoffFile().has_value());
}

TEST(SuiteMenu, EscapeWhileTypingACodeClearsIt) {
  ScriptedSession s;
  s.console.type("13");
  // With a code being typed, Escape only clears it; with none it asks about leaving, as
  // LeavingIsAskedFirst shows. If the 13 stayed, the next line would enter 139 instead of 9.
  s.console.press(KeyKind::Escape);
  s.console.typeLine("9");
  s.console.type("1");
  const auto choice = runSuiteMenu(s.console, s.handoffPath());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(*choice, (Choice{9, Activity::Calculator}));
}

TEST(SuiteMenu, LeavingIsAskedFirst) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    bool leaves;
  };
  const Key s_ = Key::character(U's');
  const Key esc = Key::of(KeyKind::Escape);
  for (const Case& c :
       {Case{"s then s", {s_, s_}, true}, Case{"s then S", {s_, Key::character(U'S')}, true},
        Case{"Escape then s", {esc, s_}, true}, Case{"s then n", {s_, Key::character(U'n')}, false},
        Case{"s then Escape", {s_, esc}, false}, Case{"Escape then Enter", {esc, Key::of(KeyKind::Enter)}, false}}) {
    SCOPED_TRACE(c.what);
    ScriptedSession s;
    for (const Key& key : c.keys) s.console.press(key);
    // After a question that was answered "no" the list takes the next key: 1 and Enter,
    // then 1 for the calculator.
    s.console.typeLine("1");
    s.console.type("1");
    const auto choice = runSuiteMenu(s.console, s.handoffPath());
    // When the menu leaves, the 1, Enter and 1 queued above stay unread and there is no choice.
    // When it stays, the answering key must be used up by the question, or it would disturb the
    // code typed next.
    EXPECT_EQ(choice.has_value(), !c.leaves);
  }
}

TEST(SuiteMenu, TheQuestionIsShownOnTheList) {
  ScriptedSession s;
  s.console.type("s");
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());  // input ends at the question
  EXPECT_TRUE(screenShows(s, "¿Salir de la suite? Pulse S para salir; cualquier otra tecla sigue aquí."));
}

// A folder where the record cannot be written: said before the choice, and a choice keeps
// the student in the menu instead of dropping them to the shell.
TEST(SuiteMenu, AFolderThatCannotBeWrittenIsSaidAndTheMenuStays) {
  ScriptedSession s;
  // The folder "gone" is never created, so the record cannot be created inside it, whatever the
  // user's permissions.
  const std::string handoffPath = s.folder.path() + "/gone/TRANS";
  // The notice under the list, its rows read as one text.
  const auto notice = [&] {
    std::string text;
    for (int row = 23; row <= 25; ++row) {
      const std::string line = s.console.screen().rowText(row);
      // Drops the first four bytes of each row, its margin, and joins the rest with single spaces,
      // so the expected sentence need not know where the menu breaks its lines. Shorter rows add
      // nothing.
      if (line.size() > 4) text += (text.empty() ? "" : " ") + line.substr(4);
    }
    return text;
  };
  s.console.press(KeyKind::Down);
  EXPECT_FALSE(runSuiteMenu(s.console, handoffPath).has_value());
  EXPECT_EQ(notice(),
            "No se puede escribir en esta carpeta (no existe el archivo o la carpeta): la calculadora, el graficador "
            "y las tablas necesitan escribir aquí el archivo TRANS.");

  s.console.typeLine("9");
  s.console.type("1");
  EXPECT_FALSE(runSuiteMenu(s.console, handoffPath).has_value());  // input ends on the list
  EXPECT_EQ(notice(),
            "No se pudo escribir el archivo de intercambio TRANS (no existe el archivo o la carpeta): la calculadora, "
            "el graficador y las tablas necesitan escribirlo en esta carpeta.");
  EXPECT_EQ(highlightedIndex(s), 6);  // still on Gamma
}

TEST(SuiteMenu, APlantedHandoffNameIsRefusedWithoutWaitingOnIt) {
  struct Case {
    const char* what;
    void (*plant)(const std::string& name, const std::string& victim);
  };
  for (const Case& c : {Case{"named pipe", [](const std::string&n, const std::string&) { ::mkfifo(n.c_str(), 0666); }},
                        Case{"link", [](const std::string&n, const std::string&v) { ::symlink(v.c_str(), n.c_str()); }},
                        Case{"folder", [](const std::string&n, const std::string&) { ::mkdir(n.c_str(), 0777); }}}) {
    SCOPED_TRACE(c.what);
    ScriptedSession s;
    testing_support::TempFolder outside;
    const std::string victim = outside.path() + "/thesis.txt";
    testing_support::writeWholeFile(victim, " 9            1\r\n");
    c.plant(s.handoffPath(), victim);
    s.console.typeLine("7");
    s.console.type("1");
    const std::size_t typed = s.console.keysLeft();
    EXPECT_THROW(runSuiteMenu(s.console, s.handoffPath()), dialogue::HandoffError);
    EXPECT_EQ(testing_support::readWholeFile(victim), std::string(" 9            1\r\n"));
    EXPECT_EQ(s.console.keysLeft(), typed) << "no key is read";
  }
}

}  // namespace
}  // namespace kav
