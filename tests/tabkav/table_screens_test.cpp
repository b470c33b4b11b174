// The screens of the function tables: the frame (title, parameters, definitions, columns),
// rows whose digits come from mpmath, the limits under the rows, and the cycle back to the
// section's menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "tabkav/table_script.h"
#include "tabkav/table_section.h"
#include "tabkav/table_section_loop.h"

namespace tables_test {
namespace {

using testing_support::ScriptedSession;
using testing_support::TempFolder;

// The digits of every row below: mpmath at 40 digits (binomial sums of the densities with
// p = 0.3 as typed, held in double; the normal's H and J by mp.quad of u·f and u²·f; the
// Student's tails from the regularized incomplete beta; the Poisson's from its sums), rounded
// to 7 significant digits.

TEST(TableScreens, DiscreteTable) {
  ScriptedSession s;
  queueTable(s, {"10", ".3", "0", "1", "12"});
  EXPECT_EQ(runTables(s, 1), Ending::InputEnded);  // at the key wait after the table
  EXPECT_EQ(row(s, 2), "              DISTRIBUCION BINOMIAL");
  EXPECT_EQ(row(s, 4), "n = 10     p = 0.3");
  EXPECT_EQ(row(s, 6), "P(r) = Pr{X = r}   F(r) = Pr{X ≤ r}   G(r) = 1 − F(r) = Pr{X > r}");
  EXPECT_EQ(row(s, 7), "H(r) = Σ k·P(k) y J(r) = Σ k²·P(k), sobre k ≤ r   (E[X | X ≤ r] = H/F)");
  EXPECT_EQ(row(s, 8), "");
  EXPECT_EQ(row(s, 9), "         r         P(r)         F(r)          G(r)          H(r)          J(r)");
  EXPECT_EQ(row(s, 10), "");
  EXPECT_EQ(row(s, 11), "         0   0.02824752   0.02824752     0.9717525             0             0");
  EXPECT_EQ(row(s, 14), "         3    0.2668279    0.6496107     0.3503893      1.388493      3.456410");
  EXPECT_EQ(row(s, 20), "         9 1.377810E-04    0.9999941  5.904900E-06      2.999941      11.09941");
  EXPECT_EQ(row(s, 21), "        10 5.904900E-06     1.000000             0      3.000000      11.10000");
  EXPECT_EQ(row(s, 22), "        11            0     1.000000             0      3.000000      11.10000");
  EXPECT_EQ(row(s, 23), "");
  EXPECT_EQ(row(s, 24), "E[X] = 3.000000     E[X²] = 11.10000");
}

TEST(TableScreens, FourFunctionTable) {
  ScriptedSession s;
  queueTable(s, {"100", "15", "40", "10", "8"});
  EXPECT_EQ(runTables(s, 7), Ending::InputEnded);
  EXPECT_EQ(row(s, 2), "              DISTRIBUCION NORMAL");
  EXPECT_EQ(row(s, 4), "µ = 100     σ = 15");
  EXPECT_EQ(row(s, 6), "f(x) = densidad   F(x) = Pr{X ≤ x}   G(x) = 1 − F(x) = Pr{X > x}");
  EXPECT_EQ(row(s, 7), "H(x) = ∫ u·f(u) du y J(x) = ∫ u²·f(u) du, de −∞ a x   (E[X | X ≤ x] = H/F)");
  EXPECT_EQ(row(s, 9), "         x         f(x)         F(x)          G(x)          H(x)          J(x)");
  EXPECT_EQ(row(s, 11), "        40 8.922015E-06 3.167124E-05     0.9999683   0.001159671    0.04279497");
  EXPECT_EQ(row(s, 14), "        70  0.003599398   0.02275013     0.9772499      1.465149      94.94313");
  EXPECT_EQ(row(s, 18), "       110   0.02129653    0.7475075     0.2524925      69.95903      6637.003");
  EXPECT_EQ(row(s, 20), "E[X] = 100.0000     E[X²] = 10225.00");
}

TEST(TableScreens, TwoFunctionTable) {
  ScriptedSession s;
  queueTable(s, {"5", "-2", "2", "2"});
  EXPECT_EQ(runTables(s, 18), Ending::InputEnded);
  EXPECT_EQ(row(s, 2), "              DISTRIBUCION DE STUDENT");
  EXPECT_EQ(row(s, 4), "Nu = 5");
  EXPECT_EQ(row(s, 6), "f(t) = densidad   F(t) = Pr{T ≤ t}   G(t) = 1 − F(t) = Pr{T > t}");
  EXPECT_EQ(row(s, 7), "");
  EXPECT_EQ(row(s, 8), "           t            f(t)            F(t)            G(t)");
  EXPECT_EQ(row(s, 10), "          -2      0.06509031      0.05096974       0.9490303");
  EXPECT_EQ(row(s, 11), "           0       0.3796067       0.5000000       0.5000000");
  EXPECT_EQ(row(s, 13), "E[T] = 0     E[T²] = 1.666667");
}

// The key after a table brings the menu back, and its key 1 a new dialogue.
TEST(TableScreens, TheMenuComesBackBetweenTables) {
  ScriptedSession s;
  queueTable(s, {"5", "-2", "2", "2"});
  s.console.type("x");  // the key wait
  EXPECT_EQ(runTables(s, 18), Ending::InputEnded);
  EXPECT_TRUE(showsMenu(s));
  queueTable(s, {"5", "2.5", "297.5", "2"});
  EXPECT_EQ(s.run([](dialogue::Session& session) { tabkav::runTableSection(session, *tabkav::findTableSection(18)); }),
            Ending::InputEnded);
  EXPECT_EQ(row(s, 10), "         2.5      0.03332624       0.9727550      0.02724505");
  EXPECT_EQ(row(s, 11), "         300    6.507946E-14        1.000000    3.904954E-12");
}

TEST(TableScreens, MenusNameTheColumnsOfTheirKind) {
  struct Case {
    int code;
    const char* title;
    const char* option;
  };
  const Case cases[] = {
      {1, "          DISTRIBUCION BINOMIAL", "    1 - Tabla de funciones P(r), F(r), G(r), H(r) y J(r)"},
      {6, "      DISTRIBUCION NORMAL ESTANDAR", "    1 - Tabla de funciones f(z), F(z), G(z), H(z) y J(z)"},
      {15, "      DISTRIBUCION GAMMA INVERTIDA", "    1 - Tabla de funciones f(x), F(x), G(x), H(x) y J(x)"},
      {18, "         DISTRIBUCION DE STUDENT", "    1 - Tabla de funciones f(t), F(t) y G(t)"},
      {22, "   DISTRIBUCION DE SNEDECOR EXCENTRICA", "    1 - Tabla de funciones f(y), F(y) y G(y)"},
  };
  for (const Case& c : cases) {
    ScriptedSession s;
    EXPECT_EQ(runTables(s, c.code), Ending::InputEnded) << c.code;
    const std::vector<std::string> expected = {"", c.title,  "", "            DIGITA LA OPCION",
                                               "", c.option, "", "    C - Cancelar"};
    const std::vector<std::string> rows = s.console.screenRows();
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 8), expected) << c.code;
  }
}

// Every key but 1 leaves for the menu program with the code and option "1", as the
// calculator's menus do.
TEST(TableScreens, EveryOtherKeyLeavesForTheMenuProgram) {
  for (const char* key : {"c", "C", "2", "0", " "}) {
    ScriptedSession s;
    s.console.type(key);
    EXPECT_EQ(runTables(s, 9), Ending::MenuStarted) << key;
    EXPECT_EQ(s.handoffFile(), handoffRecord(9)) << key;
  }
}

TEST(TableScreens, ACodeWithoutATableGoesBackAtOnce) {
  for (const char* record : {" 4            1\r\n", " 6.5          1\r\n", ""}) {
    ScriptedSession s;
    s.writeHandoffFile(record);
    EXPECT_EQ(s.run(tabkav::runTabkav), Ending::MenuStarted) << record;
    EXPECT_EQ(s.console.transcript(), "") << record;
  }
}

// A page holds the rows that fit between its header and the last screen row, where the pause
// shows its keys; Enter brings the next page, with the header and the column names again.
TEST(TableScreens, EveryPageRepeatsTheHeaderAndThePauseShowsItsKeys) {
  ScriptedSession s;
  queueTable(s, {"4", "0", "1", "16"});
  EXPECT_EQ(runTables(s, 5), Ending::InputEnded);  // waiting at the pause
  EXPECT_EQ(row(s, 24), "        13 1.973884E-04    0.9999237  7.632842E-05      3.998905      19.98426");
  EXPECT_EQ(row(s, 25), "Enter: página siguiente     Esc o C: terminar la tabla aquí");
  EXPECT_FALSE(transcriptHas(s, "        14 "));

  ScriptedSession t;
  queueTable(t, {"4", "0", "1", "16"});
  t.console.press(platform::KeyKind::Enter);
  EXPECT_EQ(runTables(t, 5), Ending::InputEnded);  // at the key wait
  EXPECT_EQ(row(t, 2), "              DISTRIBUCION DE POISSON");
  EXPECT_EQ(row(t, 9), "         r         P(r)         F(r)          G(r)          H(r)          J(r)");
  EXPECT_EQ(row(t, 11), "        14 5.639669E-05    0.9999801  1.993173E-05      3.999695      19.99532");
  EXPECT_EQ(row(t, 12), "        15 1.503912E-05    0.9999951  4.892611E-06      3.999920      19.99870");
  EXPECT_EQ(row(t, 14), "E[X] = 4.000000     E[X²] = 20.00000");
}

// Esc or C at the pause ends the table there: the limits under it, the key wait, and a saved
// file that holds the rows shown.
TEST(TableScreens, EscOrCAtThePauseEndsTheTable) {
  for (const platform::Key key :
       {platform::Key::of(platform::KeyKind::Escape), platform::Key::character(U'c'), platform::Key::character(U'C')}) {
    TempFolder folder;
    ScriptedSession s;
    s.session.tableFolder = folder.path();
    queueTable(s, {"4", "0", "1", "10000"});
    s.console.press(key);
    EXPECT_EQ(runTables(s, 5), Ending::InputEnded);  // at the key wait
    EXPECT_TRUE(transcriptHas(s, "E[X] = 4.000000     E[X²] = 20.00000"));
    EXPECT_FALSE(transcriptHas(s, "        14 "));
    const std::string saved = testing_support::readWholeFile(folder.path() + "/tabla-001.csv").value_or("");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 15);  // the header and 14 rows
  }
}

}  // namespace
}  // namespace tables_test
