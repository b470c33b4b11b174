// KAV's activities for every code the catalogue says they serve, and its setting for a folder
// of saved work, passed to the programs it starts through their environment.

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/distributions.h"
#include "kav/saved_work.h"
#include "kav/suite_menu.h"
#include "support/scripted_session.h"

namespace kav {
namespace {

using testing_support::ScriptedSession;
using testing_support::TempFolder;

bool screenShows(const ScriptedSession& s, const std::string& text) {
  for (const std::string& row : s.console.screenRows()) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

// Each code of the catalogue: the activities screen offers exactly the activities the
// catalogue says serve it, and keys 3 and 4 start the function tables and the probabilities
// where they do.
TEST(SuiteActivities, EveryCodeOffersWhatTheCatalogueSaysServesIt) {
  for (const catalogue::Distribution& d : catalogue::distributions()) {
    ScriptedSession s;
    s.console.typeLine(std::to_string(d.code));
    EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());  // input ends on the activities
    EXPECT_EQ(screenShows(s, "    1 - Calculadora inversa"), d.serves.calculator) << d.code;
    EXPECT_EQ(screenShows(s, "    2 - Gráfica de la función de densidad f(x)"), d.serves.plotter) << d.code;
    EXPECT_EQ(screenShows(s, "    3 - Tabla de funciones: P o f, F, G, H y J en una serie de valores"), d.serves.tables)
        << d.code;
    EXPECT_EQ(screenShows(s, "    4 - Probabilidades y su gráfica"), d.serves.probabilities) << d.code;
    struct Started {
      bool served;
      const char* key;
      Activity activity;
      const char* program;
    };
    for (const Started& started : {Started{d.serves.tables, "3", Activity::Tables, "TABKAV"},
                                   Started{d.serves.probabilities, "4", Activity::Probabilities, "PROBKAV"}}) {
      if (!started.served) continue;
      ScriptedSession t;
      t.console.typeLine(std::to_string(d.code));
      t.console.type(started.key);
      const auto choice = runSuiteMenu(t.console, t.handoffPath());
      ASSERT_TRUE(choice.has_value()) << d.code;
      EXPECT_EQ(*choice, (Choice{d.code, started.activity}));
      EXPECT_STREQ(programName(choice->activity), started.program);
      std::string record = " " + std::to_string(d.code);
      record.resize(14, ' ');
      EXPECT_EQ(t.handoffFile(), record + "1\r\n");
    }
  }
}

TEST(SuiteActivities, TheListFlagsTheTablesAndTheProbabilities) {
  ScriptedSession s;
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  EXPECT_EQ(s.console.screen().rowText(6).substr(4, 36), "  1  Binomial                C   T P");
  EXPECT_EQ(s.console.screen().rowText(8).substr(42, 36), " 15  Gamma invertida           G T P");
  EXPECT_TRUE(screenShows(s, "C = calculadora inversa  G = gráfica de la densidad  T = tabla de funciones"));
  EXPECT_TRUE(screenShows(s, "P = probabilidades y su gráfica"));
}

// The environment is the process's own: each test leaves it as it found it.
class SavedWork : public testing::Test {
 protected:
  void SetUp() override { setSavedWorkFolder(""); }
  void TearDown() override { setSavedWorkFolder(""); }
  static std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "(none)";
  }
  // The typed folder on the setting's screen, then a key back to the list.
  static void choose(ScriptedSession& s, const std::string& typed) {
    s.console.type("a");
    s.console.typeLine(typed);
    s.console.type("x");
  }
};

TEST_F(SavedWork, AFolderThatCanBeWrittenIsPassedToThePrograms) {
  ScriptedSession s;
  TempFolder folder;
  choose(s, folder.path());
  s.console.typeLine("9");
  s.console.type("3");
  const auto choice = runSuiteMenu(s.console, s.handoffPath());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(variable("KAV_TABLE_DIR"), folder.path());
  EXPECT_EQ(variable("GRAFKAV_PNG_DIR"), folder.path());
  EXPECT_NE(s.console.transcript().find("Las tablas y las gráficas se guardarán en " + folder.path() + "."),
            std::string::npos);
}

TEST_F(SavedWork, TheListSaysWhereWorkIsSaved) {
  ScriptedSession s;
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  EXPECT_EQ(s.console.screen().rowText(18).substr(4), "Tablas y gráficas: no se guardan (A: elegir una carpeta)");
  setSavedWorkFolder("/srv/clases");
  ScriptedSession t;
  EXPECT_FALSE(runSuiteMenu(t.console, t.handoffPath()).has_value());
  EXPECT_EQ(t.console.screen().rowText(18).substr(4), "Tablas y gráficas se guardan en /srv/clases");
}

// Set from outside the suite, the two variables can differ or one can be missing: the list
// says what each program will do.
TEST_F(SavedWork, TheListSaysWhereEachKindIsSavedWhenTheVariablesDiffer) {
  struct Case {
    const char* tables;
    const char* pictures;
    std::string line;
  };
  const std::string longPath = "/home/docente/cursos/estadistica-2026/segundo-cuatrimestre/tablas";
  const Case cases[] = {
      {nullptr, "/srv/graficas", "Gráficas se guardan en /srv/graficas; tablas no"},
      {"/srv/tablas", nullptr, "Tablas se guardan en /srv/tablas; gráficas no"},
      {"/srv/tablas", "/srv/graficas", "Tablas en /srv/tablas; gráficas en /srv/graficas"},
      {longPath.c_str(), "/tmp", "Tablas en …undo-cuatrimestre/tablas; gráficas en /tmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    setSavedWorkFolder("");
    if (c.tables != nullptr) ::setenv("KAV_TABLE_DIR", c.tables, 1);
    if (c.pictures != nullptr) ::setenv("GRAFKAV_PNG_DIR", c.pictures, 1);
    ScriptedSession s;
    EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
    const std::string row = s.console.screen().rowText(18);
    EXPECT_EQ(row.substr(4, row.find_last_not_of(' ') - 3), c.line);
  }
}

// A relative folder is made absolute, so that it names the same folder wherever a program runs.
TEST_F(SavedWork, ARelativeFolderIsTakenFromTheCurrentOne) {
  ScriptedSession s;
  choose(s, ".");
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  EXPECT_EQ(variable("KAV_TABLE_DIR"), std::filesystem::current_path().string());
}

// "lnk/../target" with lnk a link to elsewhere/sub is elsewhere/target for the system, and so
// for every program that saves there: that is the folder checked and the folder kept, and a
// folder of that name beside the link plays no part, whether it exists or not.
TEST_F(SavedWork, APathThroughALinkAndDotDotIsTheFolderTheSystemFinds) {
  TempFolder work;
  TempFolder elsewhere;
  ASSERT_TRUE(std::filesystem::create_directory(elsewhere.path() + "/sub"));
  ASSERT_EQ(::symlink((elsewhere.path() + "/sub").c_str(), (work.path() + "/lnk").c_str()), 0);
  const std::string typed = work.path() + "/lnk/../target";

  ASSERT_TRUE(std::filesystem::create_directory(work.path() + "/target"));
  ScriptedSession refused;
  choose(refused, typed);
  EXPECT_FALSE(runSuiteMenu(refused.console, refused.handoffPath()).has_value());
  EXPECT_EQ(variable("KAV_TABLE_DIR"), "(none)") << "a folder that the programs would not find";

  ASSERT_TRUE(std::filesystem::remove(work.path() + "/target"));
  ASSERT_TRUE(std::filesystem::create_directory(elsewhere.path() + "/target"));
  ScriptedSession taken;
  choose(taken, typed);
  EXPECT_FALSE(runSuiteMenu(taken.console, taken.handoffPath()).has_value());
  const std::string found = std::filesystem::canonical(elsewhere.path() + "/target").string();
  EXPECT_EQ(variable("KAV_TABLE_DIR"), found);
  EXPECT_EQ(variable("GRAFKAV_PNG_DIR"), found);
}

// A path set from outside with a line end in it: the list keeps its rows, the path shown with
// the escape.
TEST_F(SavedWork, ALineEndInAPathFromOutsideIsShownAsAnEscape) {
  ::setenv("KAV_TABLE_DIR", "/srv/clases\nmarzo", 1);
  ::setenv("GRAFKAV_PNG_DIR", "/srv/clases\nmarzo", 1);
  ScriptedSession s;
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  EXPECT_EQ(s.console.screen().rowText(18).substr(4), "Tablas y gráficas se guardan en /srv/clases\\nmarzo");
  EXPECT_EQ(s.console.screen().rowText(19).substr(4),
            "Flechas: elegir   Enter: aceptar   A: carpeta para guardar   S: salir");
  ScriptedSession t;
  t.console.type("a");
  EXPECT_FALSE(runSuiteMenu(t.console, t.handoffPath()).has_value());  // input ends on the setting's screen
  EXPECT_EQ(t.console.screen().rowText(4).substr(4), "Ahora se guardan en /srv/clases\\nmarzo.");
}

TEST_F(SavedWork, AFolderThatCannotTakeTheWorkIsSaidAndNothingChanges) {
  TempFolder folder;
  const std::string file = folder.path() + "/notas.txt";
  testing_support::writeWholeFile(file, "x");
  const std::string locked = folder.path() + "/cerrada";
  ASSERT_EQ(::mkdir(locked.c_str(), 0500), 0);
  struct Case {
    std::string typed;
    std::string said;
  };
  std::vector<Case> cases = {
      {folder.path() + "/gone",
       "No se puede guardar en " + folder.path() + "/gone (no existe el archivo o la carpeta): no se cambió nada."},
      {file, "No se puede guardar en " + file + " (no es una carpeta): no se cambió nada."},
  };
  // root writes in a folder without write permission: only an ordinary user is refused there.
  if (::geteuid() != 0) {
    cases.push_back({locked, "No se puede guardar en " + locked + " (permiso denegado): no se cambió nada."});
  }
  for (const Case& c : cases) {
    setSavedWorkFolder("/srv/antes");
    ScriptedSession s;
    s.console.type("a");
    s.console.typeLine(c.typed);
    EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());  // input ends on the setting's screen
    // Its words wrapped at 75 columns, from column 5.
    std::string said;
    for (const std::string& line : s.console.screenRows()) {
      if (line.size() > 4) said += line.substr(4) + " ";
    }
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_EQ(variable("KAV_TABLE_DIR"), "/srv/antes") << c.typed;
    EXPECT_EQ(variable("GRAFKAV_PNG_DIR"), "/srv/antes") << c.typed;
  }
}

TEST_F(SavedWork, AnEmptyLineKeepsTheFolderAndAHyphenStopsSaving) {
  setSavedWorkFolder("/srv/clases");
  ScriptedSession s;
  choose(s, "");
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  EXPECT_EQ(variable("KAV_TABLE_DIR"), "/srv/clases");
  ScriptedSession t;
  choose(t, "-");
  EXPECT_FALSE(runSuiteMenu(t.console, t.handoffPath()).has_value());
  EXPECT_EQ(variable("KAV_TABLE_DIR"), "(none)");
  EXPECT_EQ(variable("GRAFKAV_PNG_DIR"), "(none)");
  EXPECT_NE(t.console.transcript().find("Ya no se guardan tablas ni gráficas."), std::string::npos);
}

}  // namespace
}  // namespace kav
