// Tables saved as CSV: the text of the file, the numbers in it, and the files' numbering in a
// folder that earlier runs (or someone else) left things in.

#include "dialogue/table_file.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalogue/distributions.h"
#include "support/temp_folder.h"

namespace dialogue {
namespace {

using testing_support::readWholeFile;
using testing_support::TempFolder;
using testing_support::writeWholeFile;

const TableFile kTable = {
    .columns = {"r", "P(r)", "F(r)"},
    .parameters = {{.symbol = "n", .value = "10"}, {.symbol = "p", .value = "0.3"}},
    .rows = {{"0", "0.02824752", "0.02824752"}, {"1", "0.1210608", ""}},
};

TEST(TableFile, HeaderWithColumnsAndParametersThenOneRowPerPrintedRow) {
  EXPECT_EQ(csvText(kTable),
            "r,P(r),F(r),n,p\n"
            "0,0.02824752,0.02824752,10,0.3\n"
            "1,0.1210608,,10,0.3\n");
}

TEST(TableFile, FieldsWithCommasOrQuotesAreQuoted) {
  const TableFile table = {.columns = {"a,b", "say \"x\""}, .parameters = {}, .rows = {{"1", "2"}}};
  EXPECT_EQ(csvText(table), "\"a,b\",\"say \"\"x\"\"\"\n1,2\n");
}

TEST(TableFile, NumbersWithAPointAndAnExponentLetterThatReadersTake) {
  struct Case {
    const char* text;
    const char* csv;
  };
  const Case cases[] = {
      {" .5 ", "0.5"},
      {"-.25", "-0.25"},
      {" 7 ", "7"},
      {" 1.234568E+07 ", "1.234568E+07"},
      {" 5.000000074505806D-02 ", "5.000000074505806E-02"},
      {"%12.5000", "12.5000"},
      {"% 1.23E+05", "1.23E+05"},
      {" 0.50000", "0.50000"},
      {"100.000", "100.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(csvNumber(c.text), c.csv) << c.text;
}

TEST(TableFile, TypedParametersByTheirSymbols) {
  const std::array<catalogue::Parameter, 2> parameters = {catalogue::kGammaShape, catalogue::kGammaRate};
  const float typed[] = {2.0f, 0.5f, 7.0f};
  const std::vector<TableParameter> named = typedParameters(parameters, typed);
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[0].symbol, "r");
  EXPECT_EQ(named[0].value, "2");
  EXPECT_EQ(named[1].symbol, "L");
  EXPECT_EQ(named[1].value, "0.5");
}

// Two runs of a program into the same folder: the second numbers on after the first, whose
// files stay as they were.
TEST(SavedTables, NumberedAfterTheFilesThereAcrossRuns) {
  TempFolder folder;
  writeWholeFile(folder.path() + "/tabla-002.csv", "earlier");
  writeWholeFile(folder.path() + "/tabla-x.csv", "not numbered");
  EXPECT_EQ(saveTableFile(folder.path(), kTable), "");
  EXPECT_EQ(saveTableFile(folder.path() + "/", kTable), "");
  EXPECT_EQ(readWholeFile(folder.path() + "/tabla-002.csv"), std::string("earlier"));
  EXPECT_EQ(readWholeFile(folder.path() + "/tabla-003.csv"), csvText(kTable));
  EXPECT_EQ(readWholeFile(folder.path() + "/tabla-004.csv"), csvText(kTable));
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/tabla-001.csv"));
}

// A link planted under the next name counts as taken: its target is neither written nor made.
TEST(SavedTables, ALinkUnderTheNextNameIsNeverWrittenThrough) {
  TempFolder folder;
  TempFolder elsewhere;
  const std::string victim = elsewhere.path() + "/notas.txt";
  writeWholeFile(victim, "notas");
  ASSERT_EQ(::symlink(victim.c_str(), (folder.path() + "/tabla-001.csv").c_str()), 0);
  ASSERT_EQ(::symlink((elsewhere.path() + "/nuevo.csv").c_str(), (folder.path() + "/tabla-002.csv").c_str()), 0);
  EXPECT_EQ(saveTableFile(folder.path(), kTable), "");
  EXPECT_EQ(readWholeFile(victim), std::string("notas"));
  EXPECT_FALSE(std::filesystem::exists(elsewhere.path() + "/nuevo.csv"));
  EXPECT_EQ(readWholeFile(folder.path() + "/tabla-003.csv"), csvText(kTable));
}

// A failure that is the same for every number names the first file tried, not one a hundred
// numbers on; a path set from outside is shown with its control characters as escapes.
TEST(SavedTables, AFolderThatCannotTakeTheFileIsSaidInSpanish) {
  TempFolder folder;
  const std::string notes = folder.path() + "/notas.txt";
  writeWholeFile(notes, "notas");
  const std::pair<std::string, std::string> cases[] = {
      {folder.path() + "/gone",
       "No se pudo guardar la tabla en " + folder.path() + "/gone/tabla-001.csv: no existe el archivo o la carpeta"},
      {notes, "No se pudo guardar la tabla en " + notes + "/tabla-001.csv: una parte de la ruta no es una carpeta"},
      {folder.path() + "/a\nb",
       "No se pudo guardar la tabla en " + folder.path() + "/a\\nb/tabla-001.csv: no existe el archivo o la carpeta"},
  };
  for (const auto& [tableFolder, said] : cases) EXPECT_EQ(saveTableFile(tableFolder, kTable), said);
}

// A folder the user may not enter: every name in it is out of reach. Root enters anywhere,
// so the save runs in a child that has become an ordinary user.
TEST(SavedTables, AFolderClosedToTheUserNamesTheFirstFile) {
  TempFolder folder;
  const std::string closed = folder.path() + "/cerrada";
  ASSERT_EQ(::mkdir(closed.c_str(), 0), 0);
  ::chmod(folder.path().c_str(), 0755);
  const std::string said = "No se pudo guardar la tabla en " + closed + "/tabla-001.csv: permiso denegado";
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    ::_exit(saveTableFile(closed, kTable) == said ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace dialogue
