#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calculator_script.h"
#include "section_menus.h"

namespace {

using invkav_test::firstRows;
using invkav_test::runCalculator;
using invkav_test::script;
using testing_support::Ending;
using testing_support::ScriptedSession;

constexpr int kCode = 18;

// No check is made on t: every t reaches the search, and where no Nu exists a line says
// so, then the key wait and the menu.
TEST(StudentSection, LevelsWithoutASolutionAreSaid) {
  struct Case {
    const char* A;
    const char* t;
    const char* line;
  };
  const Case cases[] = {
      {".3", "1", "No hay solución: F(t/Nu) está siempre entre .5 y Φ(t) = .8413448."},
      {".9", "1", "No hay solución: F(t/Nu) está siempre entre .5 y Φ(t) = .8413448."},
      {".7", "-1", "No hay solución: F(t/Nu) está siempre entre Φ(t) = .1586553 y .5."},
      {".7", "0", "No hay solución: F(0/Nu) = .5 para todo Nu."},
      {".5", "", "No hay solución única: F(0/Nu) = .5 para todo Nu."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptedSession s;
    script(s, "2", {c.A, c.t});
    s.console.type("k");
    EXPECT_EQ(runCalculator(s, kCode), Ending::InputEnded);
    EXPECT_EQ(firstRows(s, invkav_test::menuRows(18).size()), invkav_test::menuRows(18));
    const std::string expected = std::string("Valor de la variable t = ") + c.t + "\n\n" + c.line + "\n\f";
    EXPECT_NE(s.console.transcript().find(expected), std::string::npos) << s.console.transcript();
  }
}

TEST(StudentSection, FractileTable) {
  ScriptedSession s;
  script(s, "3", {"10", ".05", ".45", "3"});
  EXPECT_EQ(runCalculator(s, kCode), Ending::InputEnded);
  const std::vector<std::string> expected = {
      "",
      "              DISTRIBUCION DE STUDENT",
      "",
      "Nu= 10",
      "",
      "  A                   t",
      "",
      " 0.05               -1.81246",
      " 0.50                0",
      " 0.95                1.81246",
      "",
  };
  EXPECT_EQ(firstRows(s, expected.size()), expected);
}

TEST(StudentSection, FractionalDegreesInTheTable) {
  // scipy's t.ppf(0.975, 0.5) = 164.5577: a fractile above 128 for half a degree of
  // freedom, still found. studentCdf rounds t²/(t² + Nu) to single precision, which this
  // far out limits it to about three or four digits.
  ScriptedSession s;
  script(s, "3", {".5", ".975", "0", "1"});
  runCalculator(s, kCode);
  const std::string row = s.console.screenRows()[7];
  EXPECT_EQ(row.substr(0, 20), " 0.975              ");
  EXPECT_NEAR(std::stod(row.substr(20)), 164.5577, 0.2);
}

// Below ½ the level is searched as itself, not as 1 − A in single precision (which is 1
// below about 3E−8: the rows printed −2578.459 for Nu = 5 at 1E−8, and later had no value,
// and 6E−8 gave the fractile of 2^−24, −43.64262). References: mpmath, the fractile of the
// exact distribution function at the single-precision level.
TEST(StudentSection, SmallLevelsAreSearchedAsThemselves) {
  struct Case {
    const char* Nu;
    const char* A;
    const char* value;
  };
  const Case cases[] = {{"5", "1E-8", "-62.4045"},    // −62.4045062
                        {"5", "6E-8", "-43.58482"},   // −43.5848193
                        {"5", "1E-20", "-15683.92"}};  // −15683.9256, floats 0.001 apart
  for (const Case& c : cases) {
    SCOPED_TRACE(c.A);
    ScriptedSession s;
    script(s, "3", {c.Nu, c.A, "0", "1"});
    EXPECT_EQ(runCalculator(s, kCode), Ending::InputEnded);
    EXPECT_EQ(s.console.screenRows()[7].substr(20), c.value);
  }
}

// Where the fractile lies at t² ≤ Nu the distribution function is ½ − ½·I_X, good to about
// 1E−15 absolute, none of a level of 1E−20 (the fractile is −9.467045 at Nu = 1000): the
// row says that it has no value.
TEST(StudentSection, ALevelBelowTheAccuracyOfTheCentralFormHasNoValue) {
  ScriptedSession s;
  script(s, "3", {"1000", "1E-20", "0", "1"});
  EXPECT_EQ(runCalculator(s, kCode), Ending::InputEnded);
  EXPECT_NE(s.console.transcript().find("No hay valor para el área A = 1E-20: la tabla termina aquí."),
            std::string::npos)
      << s.console.transcript();
}

}  // namespace
