// A function table saved as CSV when the session has a folder for tables: the rows printed,
// with the column names and the parameters; a second run numbers on; a file that cannot be
// written is said and the table stands.

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"
#include "support/wrapped_lines.h"
#include "tabkav/table_script.h"

namespace tables_test {
namespace {

using testing_support::readWholeFile;
using testing_support::ScriptedSession;
using testing_support::TempFolder;

// The digits: mpmath as in TableScreens (the binomial sums at p = 0.3 as typed;
// the gamma's F and G from the regularized gammainc, H and J by mp.quad), 7 significant digits.
// A value that does not exist (the density at 0 for r = .5) leaves its cell empty.
TEST(SavedTable, TheRowsPrintedAreReadBackFromTheFile) {
  TempFolder folder;
  ScriptedSession s;
  s.session.tableFolder = folder.path();
  queueTable(s, {"10", ".3", "8", "1", "4"});
  EXPECT_EQ(runTables(s, 1), Ending::InputEnded);
  EXPECT_EQ(readWholeFile(folder.path() + "/tabla-001.csv"),
            std::string("r,P(r),F(r),G(r),H(r),J(r),n,p\n"
                        "8,0.001446700,0.9998563,1.436859E-04,2.998701,11.08825,10,0.3\n"
                        "9,1.377810E-04,0.9999941,5.904900E-06,2.999941,11.09941,10,0.3\n"
                        "10,5.904900E-06,1.000000,0,3.000000,11.10000,10,0.3\n"
                        "11,0,1.000000,0,3.000000,11.10000,10,0.3\n"));

  ScriptedSession t;
  t.session.tableFolder = folder.path();
  queueTable(t, {".5", "1", "0", "1", "2"});
  EXPECT_EQ(runTables(t, 9), Ending::InputEnded);
  EXPECT_EQ(readWholeFile(folder.path() + "/tabla-002.csv"),
            std::string("x,f(x),F(x),G(x),H(x),J(x),r,L\n"
                        "0,,0,1.000000,0,0,0.5,1\n"
                        "1,0.2075537,0.8427008,0.1572992,0.2137966,0.1131412,0.5,1\n"));
}

TEST(SavedTable, AFileThatCannotBeWrittenIsSaidAndTheTableStands) {
  TempFolder folder;
  ScriptedSession s;
  s.session.tableFolder = folder.path() + "/gone";
  queueTable(s, {"10", ".3", "0", "1", "1"});
  EXPECT_EQ(runTables(s, 1), Ending::InputEnded);
  EXPECT_EQ(row(s, 11), "         0   0.02824752   0.02824752     0.9717525             0             0");
  EXPECT_EQ(row(s, 13), "E[X] = 3.000000     E[X²] = 11.10000");
  const std::string notice =
      "No se pudo guardar la tabla en " + folder.path() + "/gone/tabla-001.csv: no existe el archivo o la carpeta";
  // Longer than a row, it is broken at its blanks.
  EXPECT_FALSE(transcriptHas(s, notice));
  EXPECT_NE(testing_support::joinedLines(s.console.transcript()).find(" " + notice + " "), std::string::npos);
}

}  // namespace
}  // namespace tables_test
