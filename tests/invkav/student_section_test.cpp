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
      // −1.8124611 and 1.8124611 (mpmath 1.3); the quantile's search alone gave −1.81246 and
      // 1.81246 (−1.8124600 and 1.8124600, their seventh digits false).
      " 0.05               -1.812461",
      " 0.50                0",
      " 0.95                1.812461",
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

// Below about 3E−8 the upper probability 1 − A is 1 in single precision and no search can
// tell the level from 0: the row has no value (it printed −2578.459 for Nu = 5 at 1E-8,
// where scipy's t.ppf(1e-8, 5) = −62.4045, and the same number at 1E-20).
TEST(StudentSection, ALevelWhoseComplementIsOneInSinglePrecisionHasNoValue) {
  for (const auto& [A, shown] : {std::pair{"1E-8", "1E-08"}, std::pair{"1E-20", "1E-20"}}) {
    SCOPED_TRACE(A);
    ScriptedSession s;
    script(s, "3", {"5", A, ".2", "2"});
    EXPECT_EQ(runCalculator(s, kCode), Ending::InputEnded);
    const std::string expected = std::string("No hay valor para el área A = ") + shown + ": la tabla termina aquí.";
    EXPECT_NE(s.console.transcript().find(expected), std::string::npos) << s.console.transcript();
    EXPECT_EQ(s.console.transcript().find("-2578.459"), std::string::npos);
  }
  // Just above the bound the row has its value: the quantile's search finds that of the level
  // the single-precision upper probability leaves, 1 − float(1 − 6E-8) = 2^-24 (scipy's
  // t.ppf(2**-24, 5) = −43.64262), and the row narrows it to the fractile of the A held,
  // 5.9999998E-08: −43.584819 (mpmath 1.3).
  ScriptedSession s;
  script(s, "3", {"5", "6E-8", "0", "1"});
  runCalculator(s, kCode);
  const std::string row = s.console.screenRows()[7];
  EXPECT_EQ(row.substr(20), "-43.58482") << row;
}

}  // namespace
