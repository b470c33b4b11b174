#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_script.h"

namespace {

using invkav_test::firstRows;
using invkav_test::handoffRecord;
using invkav_test::runCalculator;
using invkav_test::script;
using invkav_test::sinceLastClear;
using testing_support::Ending;
using testing_support::ScriptedSession;

constexpr int kCode = 17;

const std::vector<std::string> kMenuRows = {
    "", "       DISTRIBUCION CHI-CUADRADO",
    "", "            DIGITA LA OPCION",
    "", "    1 - Tabla de funciones F(x), G(x), H(x) y J(x)",
    "", "    2 - Dada A = F(x/Nu), calcular Nu dados A y x",
    "", "    3 - Dada A = F(x/Nu), calcular x dados A y Nu",
    "", "    C - Cancelar",
};

TEST(ChiSquareSection, MenuLayout) {
  ScriptedSession s;
  EXPECT_EQ(runCalculator(s, kCode), Ending::InputEnded);
  EXPECT_EQ(firstRows(s, kMenuRows.size() + 1), [] {
    auto rows = kMenuRows;
    rows.emplace_back();
    return rows;
  }());
}

struct NuCase {
  const char* A;
  const char* x;
  const char* solution;
  const char* check;
};

TEST(ChiSquareSection, NuFromAAndXScreens) {
  const NuCase cases[] = {
      {".95", "3.841", "La solución es Nu =  .9996232", "es decir F( 3.841 / .9996232 ) = 0.9500"},
      {".5", "5", "La solución es Nu =  5.650393", "es decir F( 5 / 5.650393 ) = 0.5001"},
      {".05", "10", "La solución es Nu =  18.83947", "es decir F( 10 / 18.83947 ) = 0.0500"},
  };
  for (const NuCase& c : cases) {
    SCOPED_TRACE(c.solution);
    ScriptedSession s;
    script(s, "2", {c.A, c.x});
    EXPECT_EQ(runCalculator(s, kCode), Ending::InputEnded);  // at the key wait
    const std::vector<std::string> expected = {
        // The heading does not end its line: the dialogue's first line continues it.
        "DISTRIBUCION CHI-CUADRADO.  Calcularemos Nu, dados A y x.",
        "",
        std::string("Probabilidad acumulada izquierda A = F(x/Nu) = ") + c.A,
        "",
        std::string("Valor de la variable x = ") + c.x,
        "",
        c.solution,
        "",
        c.check,
        "",
    };
    EXPECT_EQ(firstRows(s, expected.size()), expected);
  }
}

TEST(ChiSquareSection, KeysFourToNineRunOptionTwo) {
  for (const char* key : {"4", "7", "9"}) {
    SCOPED_TRACE(key);
    ScriptedSession s;
    script(s, key, {});
    runCalculator(s, kCode);
    EXPECT_EQ(s.console.screenRows()[0], "DISTRIBUCION CHI-CUADRADO.  Calcularemos Nu, dados A y x.");
  }
}

TEST(ChiSquareSection, OtherKeysLeaveWithOptionOne) {
  for (const char* key : {"1", "C", "c", "0", " "}) {
    SCOPED_TRACE(key);
    ScriptedSession s;
    script(s, key, {});
    EXPECT_EQ(runCalculator(s, kCode), Ending::MenuStarted);
    EXPECT_EQ(s.handoffFile(), handoffRecord(kCode));
  }
}

TEST(ChiSquareSection, ResultThenKeyWaitThenMenu) {
  ScriptedSession s;
  script(s, "2", {".95", "3.841"});
  s.console.type("x");  // the key wait
  s.console.type("c");  // leaves from the menu shown again
  EXPECT_EQ(runCalculator(s, kCode), Ending::MenuStarted);
  EXPECT_EQ(s.console.keysLeft(), 0u);
  std::string menu;
  for (const std::string& row : kMenuRows) menu += row + "\n";
  EXPECT_EQ(sinceLastClear(s), menu);
  EXPECT_EQ(s.handoffFile(), handoffRecord(kCode));
}

TEST(ChiSquareSection, RejectedValuesReturnToTheMenuWithoutAMessage) {
  struct Case {
    const char* key;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"2", {"1"}},        // A < 1 fails
      {"2", {""}},         // an empty line is 0
      {"2", {".5", "0"}},  // x > 0 fails
      {"2", {".5", "-1"}},
      {"3", {"0"}},                  // Nu > 0 fails
      {"3", {"5", "1"}},             // first area value not below 1
      {"3", {"5", ".5", "0", "0"}},  // count not above 0
  };
  for (const Case& c : cases) {
    ScriptedSession s;
    s.console.type(c.key);
    for (const char* line : c.lines) s.console.typeLine(line);
    EXPECT_EQ(runCalculator(s, kCode), Ending::InputEnded);
    EXPECT_EQ(firstRows(s, kMenuRows.size()), kMenuRows);
    EXPECT_EQ(s.console.keysLeft(), 0u);
  }
}

TEST(ChiSquareSection, RootTooCloseToZeroIsSaidAndTheMenuComesBack) {
  ScriptedSession s;
  script(s, "2", {".999", ".1"});
  s.console.type("x");
  EXPECT_EQ(runCalculator(s, kCode), Ending::InputEnded);
  // After the line, the key wait, then the menu.
  EXPECT_EQ(firstRows(s, kMenuRows.size()), kMenuRows);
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
      // The Wilson–Hilferty values, through "####.###": 101·(1 − c/101 + z·√(c/101))³ with
      // c = 2/9 and z = scipy's norm.ppf(A) gives 78.81314, 100.33480, 125.45592.
      " 0.05                 78.813",
      " 0.50                100.335",
      " 0.95                125.456",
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
