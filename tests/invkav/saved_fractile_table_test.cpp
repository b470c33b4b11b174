// A fractile table saved as CSV when the session has a folder for tables: the rows printed,
// read back from the file, with the column names and the parameters.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "invkav/calculator_script.h"
#include "support/wrapped_lines.h"

namespace invkav {
namespace {

using invkav_test::Ending;
using invkav_test::SectionRun;
using testing_support::readWholeFile;

TEST(SavedFractileTable, TheRowsPrintedAreReadBackFromTheFile) {
  SectionRun r(9);
  r.s.session.tableFolder = r.s.folder.path();
  r.key("4").lines({"1", "2", ".05", ".05", "3"});
  EXPECT_EQ(r.run(), Ending::InputEnded);  // at the key wait
  // The same rows as the screen shows (GammaSection.FractileTableOfTheExponentialCase).
  EXPECT_EQ(readWholeFile(r.s.folder.path() + "/tabla-001.csv"), std::string("A,x,r,L\n"
                                                                             "0.05,2.564638E-02,1,2\n"
                                                                             "0.1,5.267877E-02,1,2\n"
                                                                             "0.15,8.125927E-02,1,2\n"));
}

TEST(SavedFractileTable, BothColumnsOfTheNormalTable) {
  SectionRun r(7);
  r.s.session.tableFolder = r.s.folder.path();
  r.key("2").lines({"100", "15", ".5", ".25", "2"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const std::optional<std::string> file = readWholeFile(r.s.folder.path() + "/tabla-001.csv");
  ASSERT_TRUE(file.has_value());
  const std::string header = file->substr(0, file->find('\n'));
  EXPECT_EQ(header, "A,z,x,µ,σ");
  // z = 0 and x = µ at A = .5; the next row is A = .75.
  EXPECT_NE(file->find("\n0.5,0.00000,100.000,100,15\n0.75,"), std::string::npos) << *file;
}

TEST(SavedFractileTable, AFileThatCannotBeWrittenIsSaidAndTheTableStands) {
  SectionRun r(9);
  r.s.session.tableFolder = r.s.folder.path() + "/gone";
  r.key("4").lines({"1", "2", ".05", ".05", "3"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  EXPECT_EQ(rows[9], invkav_test::placed({{1, " 0.15"}, {21, " 8.125927E-02"}}));
  const std::string notice =
      "No se pudo guardar la tabla en " + r.s.folder.path() + "/gone/tabla-001.csv: no existe el archivo o la carpeta";
  // Longer than a row, it is broken at its blanks.
  EXPECT_EQ(r.transcript().find(notice), std::string::npos);
  EXPECT_NE(testing_support::joinedLines(r.transcript()).find(" " + notice + " "), std::string::npos);
}

}  // namespace
}  // namespace invkav
