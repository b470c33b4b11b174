#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_script.h"
#include "section_menus.h"

namespace {

using invkav_test::firstRows;
using invkav_test::runCalculator;
using invkav_test::script;
using testing_support::Ending;
using testing_support::ScriptedSession;

constexpr int kCode = 17;

TEST(ChiSquareSection, RootTooCloseToZeroIsSaidAndTheMenuComesBack) {
  ScriptedSession s;
  script(s, "2", {".999", ".1"});
  s.console.type("x");
  EXPECT_EQ(runCalculator(s, kCode), Ending::InputEnded);
  // After the line, the key wait, then the menu.
  EXPECT_EQ(firstRows(s, invkav_test::menuRows(17).size()), invkav_test::menuRows(17));
  const std::string& t = s.console.transcript();
  EXPECT_NE(t.find("Valor de la variable x = .1\n\nNo se puede dar Nu: es menor que .002, la precisión de la "
                   "búsqueda.\n\f"),
            std::string::npos);
}

TEST(ChiSquareSection, RootBelowTheSearchStartIsFound) {
  // x = 0.1 with A = 0.9: the root, 0.0843 (scipy), lies below a quarter of the estimate.
  ScriptedSession s;
  script(s, "2", {".9", ".1"});
  runCalculator(s, kCode);
  const auto rows = s.console.screenRows();
  EXPECT_EQ(rows[6].substr(0, 22), "La solución es Nu =  ");
  const double Nu = std::stod(rows[6].substr(21));
  EXPECT_LE(Nu, 0.0842915152798168);
  EXPECT_GT(Nu, 0.0842915152798168 - 0.002);
  // F falls with Nu and is steep this close to 0: at the lower end it is A or above.
  EXPECT_GE(std::stod(rows[8].substr(rows[8].size() - 6)), 0.9);
}

TEST(ChiSquareSection, TableAboveOneHundredDegreesShowsThreeDecimals) {
  ScriptedSession s;
  script(s, "3", {"101", ".05", ".45", "3"});
  EXPECT_EQ(runCalculator(s, kCode), Ending::InputEnded);
  const std::vector<std::string> expected = {
      "",
      "              DISTRIBUCION CHI-CUADRADO",
      "",
      "Nu= 101",
      "",
      "  A                   X",
      "",
      // The fractiles, searched above 100 degrees of freedom as below, through "####.###":
      // R's qchisq at the single-precision A gives 78.813184, 100.334121, 125.458418 (the
      // Wilson–Hilferty values 78.81314, 100.33480, 125.45592 were printed before).
      " 0.05                 78.813",
      " 0.50                100.334",
      " 0.95                125.458",
      "",
  };
  EXPECT_EQ(firstRows(s, expected.size()), expected);
}

TEST(ChiSquareSection, TableUpToOneHundredDegreesIsInFreeFormat) {
  ScriptedSession s;
  script(s, "3", {"100", ".99", "0", "1"});
  runCalculator(s, kCode);
  EXPECT_EQ(s.console.screenRows()[7], " 0.99                135.8067");
}

TEST(ChiSquareSection, TableDialogueLines) {
  ScriptedSession s;
  script(s, "3", {"5", ".5", "0", "1"});
  runCalculator(s, kCode);
  const std::string& t = s.console.transcript();
  const std::size_t start = t.find("DISTRIBUCION CHI-CUADRADO.");
  ASSERT_NE(start, std::string::npos);
  EXPECT_EQ(t.substr(start, t.find('\f', start) - start),
            "DISTRIBUCION CHI-CUADRADO.  Calcularemos X, dados A y Nu.\n\nNúmero de grados de libertad Nu = 5\n\n"
            "Primer valor de área = .5\n\nIncremento h = 0\n\nCantidad de valores = 1\n");
}

TEST(ChiSquareSection, TableWithASmallLevelForFewDegreesStillHasValues) {
  // Nu = 1 below A = 0.0495 has no positive Wilson–Hilferty start; the fractiles still
  // come out (scipy: chi2.ppf(0.01, 1) = 1.5708785790970e-04).
  ScriptedSession s;
  script(s, "3", {"1", ".01", "0", "1"});
  runCalculator(s, kCode);
  const std::string row = s.console.screenRows()[7];
  EXPECT_EQ(row.substr(0, 20), " 0.01               ");
  EXPECT_NEAR(std::stod(row.substr(20)), 1.5708785790970e-04, 1e-5);
}

}  // namespace
