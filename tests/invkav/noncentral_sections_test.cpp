#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculator_script.h"
#include "section_menus.h"

namespace {

using invkav_test::firstRows;
using invkav_test::handoffRecord;
using invkav_test::runCalculator;
using invkav_test::script;
using testing_support::Ending;
using testing_support::ScriptedSession;

constexpr int kChiSquare = 20;
constexpr int kStudent = 21;
constexpr int kSnedecor = 22;

TEST(NoncentralSections, DialogueLines) {
  struct Case {
    int code;
    std::vector<const char*> lines;
    std::string transcript;
  };
  const Case cases[] = {
      {kChiSquare,
       {"5", "4", ".5", "0", "1"},
       "DISTRIBUCION CHI-CUADRADO EXCENTRICA.  Calcularemos y, dados A, NU y Θ.\n\n"
       "Número de grados de libertad NU = 5\n\nExcentricidad Θ = 4\n\n"
       "Primer valor de área = .5\n\nIncremento h = 0\n\nCantidad de valores = 1\n"},
      {kSnedecor,
       {"5", "12", "4", ".5", "0", "1"},
       "DISTRIBUCION DE SNEDECOR EXCENTRICA.  Calcularemos y, dados A, N1, N2 y Θ.\n\n"
       "Grados de libertad del numerador N1 = 5\n\nGrados de libertad del denominador N2 = 12\n\n"
       "Excentricidad Θ = 4\n\nPrimer valor de área = .5\n\nIncremento h = 0\n\nCantidad de valores = 1\n"},
  };
  for (const Case& c : cases) {
    ScriptedSession s;
    s.console.type("2");
    for (const char* line : c.lines) s.console.typeLine(line);
    runCalculator(s, c.code);
    const std::string& t = s.console.transcript();
    const std::size_t start = t.find("DISTRIBUCION");
    const std::size_t heading = t.find("DISTRIBUCION", t.find('\f', start));  // after the menu's clear
    ASSERT_NE(heading, std::string::npos);
    EXPECT_EQ(t.substr(heading, t.find('\f', heading) - heading), c.transcript);
  }
}

TEST(NoncentralSections, ChiSquareTable) {
  ScriptedSession s;
  script(s, "2", {"5", "4", ".05", ".45", "2"});
  EXPECT_EQ(runCalculator(s, kChiSquare), Ending::InputEnded);
  const std::vector<std::string> expected = {
      "",
      "              DISTRIBUCION CHI-CUADRADO EXCENTRICA",
      "",
      "NU =  5    Θ =  4",
      "",
      "  A                   y",
      "",
      // 2.3759960 and 8.1221666 (mpmath 1.3: the Poisson mixture of the gamma functions); the
      // quantile's search, good to 1E−4, gave 2.375954 and 8.122108.
      " 0.05                2.375996",
      " 0.50                8.122167",
      "",
  };
  EXPECT_EQ(firstRows(s, expected.size()), expected);
}

TEST(NoncentralSections, ChiSquareAcceptsZeroNoncentrality) {
  ScriptedSession s;
  script(s, "2", {"5", "0", ".5", "0", "1"});
  runCalculator(s, kChiSquare);
  const auto rows = s.console.screenRows();
  EXPECT_EQ(rows[3], "NU =  5    Θ =  0");
  // The central chi-square median 4.3514602 (mpmath 1.3); the search gave 4.351433.
  EXPECT_EQ(rows[7], " 0.5                 4.35146");
}

TEST(NoncentralSections, SnedecorTableAndItsRefusalOfZeroNoncentrality) {
  ScriptedSession s;
  script(s, "2", {"5", "12", "4", ".5", "0", "1"});
  runCalculator(s, kSnedecor);
  const auto rows = s.console.screenRows();
  EXPECT_EQ(rows[1], "              DISTRIBUCION DE SNEDECOR EXCENTRICA");
  EXPECT_EQ(rows[3], "N1 =  5    N2 =  12    Θ =  4");
  EXPECT_EQ(rows[5], "  A                   y");
  // 1.7124229 (mpmath 1.3: the Poisson mixture of the incomplete beta functions); the
  // search gave 1.71235.
  EXPECT_EQ(rows[7], " 0.5                 1.712423");

  ScriptedSession zero;
  script(zero, "2", {"5", "12", "0"});
  EXPECT_EQ(runCalculator(zero, kSnedecor), Ending::InputEnded);
  EXPECT_EQ(firstRows(zero, invkav_test::menuRows(kSnedecor).size()), invkav_test::menuRows(kSnedecor));
}

// The rows of the noncentral Student table are fractiles of the noncentral t distribution.
// References from scipy 1.10 (Debian's python3-scipy), stats.nct.ppf(A, NU, Θ). Each row
// shows the fractile narrowed to floats, true to its digits.
struct StudentRowCase {
  const char* NU;
  const char* Theta;
  const char* A;
  double reference;
};

TEST(NoncentralSections, StudentRowsAreTrueNoncentralFractiles) {
  const StudentRowCase cases[] = {
      {"10", "1", ".5", 1.0257209228280026},
      {"10", "1", ".05", -0.6797901881826272},
      {"10", "1", ".95", 3.0417418149697646},
      // Any Θ is accepted, negative ones included.
      {"10", "-1", ".5", -1.0257209228280026},
      {"10", "-1", ".05", -3.0417418149697646},
      // NU ≤ 1 and NU ≤ 2 with Θ ≤ 0 have fractiles too.
      {"1", "1", ".5", 1.3202130993877093},
      {"2", "-1", ".5", -1.1424180717802395},
      {"1.5", "0", ".95", 3.7051808200967487},
      // Far tails, for the single-precision level A (scipy's ppf at numpy.float32(A)). Before,
      // the rows showed -6.70687, 13.29696, -19.49869, 268.2717 and -12.48623, and 1E-30 had no
      // row: the distribution function was off by about 1E-8 everywhere.
      {"10", "1", "1E-6", -6.701568904103777},
      {"10", "1", ".999999", 13.30650233494731},
      {"3", "2", "1E-6", -19.569548430814592},
      {"3", "2", ".999999", 267.3033239447131},
      {"10", "1", "1E-8", -11.087732687865323},
      {"10", "1", "1E-30", -1805.2364206819525},
  };
  for (const StudentRowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "NU = " << c.NU << ", Θ = " << c.Theta << ", A = " << c.A);
    ScriptedSession s;
    script(s, "2", {c.NU, c.Theta, c.A, "0", "1"});
    EXPECT_EQ(runCalculator(s, kStudent), Ending::InputEnded);
    const auto rows = s.console.screenRows();
    EXPECT_EQ(rows[3], std::string("NU =  ") + c.NU + "    Θ = " + (c.Theta[0] == '-' ? "" : " ") + c.Theta);
    const std::string row = rows[7];
    ASSERT_GE(row.size(), 21u);
    const double value = std::stod(row.substr(20));
    EXPECT_NEAR(value, c.reference, 5e-7 * std::fabs(c.reference) + 1e-12);
  }
}

// From δ ≈ 4096 on the noncentral Student rows come from the integral: NU = 10, δ = 5000 has
// the median 5173.1409 (mpmath 1.3: Φ(−δ) plus the integral over z of
// φ(z)·P(χ²_10 ≥ 10((z + δ)/t)²)), where the table said it had no value.
TEST(NoncentralSections, StudentRowsOfAFarNoncentrality) {
  ScriptedSession s;
  script(s, "2", {"10", "5000", ".5", "0", "1"});
  EXPECT_EQ(runCalculator(s, kStudent), Ending::InputEnded);
  EXPECT_EQ(s.console.screenRows()[7], " 0.5                 5173.141");
}

TEST(NoncentralSections, RowWithoutAValueStopsTheTableWithALine) {
  struct Case {
    int code;
    std::vector<const char*> lines;
    const char* line;
  };
  const Case cases[] = {
      // The integral that takes over from δ²/2 = 2^23 on has no value below 0.1 degrees.
      {kStudent, {".05", "5000", ".5", "0", "2"}, "No hay valor para el área A = .5: la tabla termina aquí."},
      // A noncentrality whose Poisson weights cannot be formed.
      {kChiSquare, {"5", "1E30", ".5", "0", "2"}, "No hay valor para el área A = .5: la tabla termina aquí."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The line stands right below the headings, where the row would have been.
    ScriptedSession atWait;
    atWait.console.type("2");
    for (const char* line : c.lines) atWait.console.typeLine(line);
    EXPECT_EQ(runCalculator(atWait, c.code), Ending::InputEnded);
    EXPECT_EQ(atWait.console.screenRows()[7], c.line);
    EXPECT_EQ(atWait.console.keysLeft(), 0u);
    // Then the key wait and the menu, from which C leaves.
    ScriptedSession s;
    s.console.type("2");
    for (const char* line : c.lines) s.console.typeLine(line);
    s.console.type("k");
    s.console.type("C");
    EXPECT_EQ(runCalculator(s, c.code), Ending::MenuStarted);
    EXPECT_NE(s.console.transcript().find(std::string(c.line) + "\n\f"), std::string::npos);
    EXPECT_EQ(s.handoffFile(), handoffRecord(c.code));
  }
}

}  // namespace
