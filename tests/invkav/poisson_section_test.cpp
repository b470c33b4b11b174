
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculator_script.h"
#include "invkav/discrete_starts.h"
#include "numlib/chi_square_quantile.h"
#include "numlib/gamma_cdf.h"
#include "numlib/normal_quantile.h"
#include "section_menus.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"

namespace invkav {
namespace {

using invkav_test::expectScreen;
using invkav_test::SectionScript;
using testing_support::Ending;

// the cursor's line after the last one

SectionScript run(char key, const std::vector<std::string>& lines, const std::string& keysAfter = "") {
  return SectionScript(5, key, lines, keysAfter);
}

double poisson(float r, float m) { return 1.0 - numlib::gammaCdf(m, r + 1.0f, 1.0f); }

TEST(PoissonSection, CountWorkedExamples) {
  // m = 4, A = 0.9: the estimate INT(4 + 2·1.2816) = 6 has Fpo 0.8893 < A: one step up.
  EXPECT_EQ(poissonCountStart(numlib::normalQuantile(0.9f), 4), 6.0f);
  expectScreen(run('3', {"0.9", "4"}).rows(),
               {"DISTRIBUCION DE POISSON.  Calcularemos r, dados A y m.", "",
                "Probabilidad acumulada izquierda A = Fpo(r/m) = 0.9", "", "Media de la variable m = 4", "",
                "La solución es", "", "Fpo( 7 / 4 ) = 0.9489", "Fpo( 6 / 4 ) = 0.8893"});
  // m = 0.5, A = 0.5: the estimate 0 has Fpo 0.6065 ≥ A: one step down, to a gamma shape of 0.
  EXPECT_EQ(poissonCountStart(numlib::normalQuantile(0.5f), 0.5f), 0.0f);
  expectScreen(run('3', {"0.5", ".5"}).rows(),
               {"DISTRIBUCION DE POISSON.  Calcularemos r, dados A y m.", "",
                "Probabilidad acumulada izquierda A = Fpo(r/m) = 0.5", "", "Media de la variable m = .5", "",
                "La solución es", "", "Fpo(-1 / .5 ) = 0.0000", "Fpo( 0 / .5 ) = 0.6065"});
}

TEST(PoissonSection, MeanWithNoEventIsMinusLogA) {
  // −ln 0.1 = 2.302585: the chi-square search's answer, 2.302583, lies below by less than
  // its tolerance (1E−5 on 2m), and is refined on Fpo to the float nearest the root.
  expectScreen(run('2', {"0.1", "0"}).rows(),
               {"DISTRIBUCION DE POISSON.  Calcularemos m, dados A y r.", "",
                "Probabilidad acumulada izquierda A = Fpo(r/m) = 0.1", "", "Número dado de fallas r = 0", "",
                "La solución es m =  2.302585", "", "es decir Fpo( 0 / 2.302585 ) = 0.1000"});
}

// m is the float nearest the root of Fpo(r/m) = A, with its seven digits. Reference: mpmath,
// the root of gammainc(r + 1, m, ∞, regularized) = A at the single-precision A and r. The
// last two were 15.94238 (1 − A formed in single precision: the root of 1.19E−7) and
// 42.74918 (the Wilson–Hilferty value of the 122 degrees of freedom).
TEST(PoissonSection, MeanIsTheFloatNearestTheRoot) {
  struct Case {
    std::string A, r;
    const char* m;
  };
  for (const Case& c : {Case{"0.5", "0", ".6931472"},  // .69314718056
                        Case{"0.1", "0", "2.302585"},  // 2.30258507809
                        Case{"0.5", "2.5", "3.172906"},  // 3.17290559776 (a gamma shape of 3.5)
                        Case{"0.95", "10", "6.169008"},  // 6.16900754827
                        Case{"0.05", "60", "74.38963"},  // 74.3896310878
                        Case{"1E-7", "0", "16.1181"},  // 16.1180956393
                        // 42.7602354668: the nearest float, 42.7602348, lies below the
                        // boundary .760235 of the seventh digit, which the root passes by 5E−7.
                        Case{".995", "60", "42.76023"}}) {
    SCOPED_TRACE(c.A + " " + c.r);
    const std::vector<std::string> rows = run('2', {c.A, c.r}).rows();
    EXPECT_EQ(rows[6], std::string("La solución es m =  ") + c.m);
    const float A = std::stof(c.A);
    const float r = std::stof(c.r);
    const float m = std::stof(c.m);
    EXPECT_EQ(rows[8], "es decir Fpo(" + dialogue::freeFormat(r) + "/" + dialogue::freeFormat(m) +
                           ") = " + dialogue::formatPicture("#.####", poisson(r, m)));
    EXPECT_EQ(dialogue::formatPicture("#.####", poisson(r, m)), dialogue::formatPicture("#.####", A));
  }
}

TEST(PoissonSection, CountSearchGivesTheStepByStepPair) {
  struct Case {
    float A, m;
  };
  for (const Case c : {Case{0.5f, 3}, Case{0.01f, 10}, Case{0.999f, 2.5f}, Case{0.3f, 40000}, Case{0.9f, 2000000}}) {
    SCOPED_TRACE(testing::Message() << "A " << c.A << " m " << c.m);
    float r = poissonCountStart(numlib::normalQuantile(c.A), c.m);
    const bool below = poisson(r, c.m) < c.A;
    const float step = below ? 1.0f : -1.0f;
    while ((poisson(r + step, c.m) < c.A) == below) r += step;
    auto line = [&](float x) {
      return "Fpo(" + dialogue::freeFormat(x) + "/" + dialogue::freeFormat(c.m) +
             ") = " + dialogue::formatPicture("#.####", poisson(x, c.m));
    };
    const std::vector<std::string> rows = run('3', {dialogue::freeFormatText(c.A), dialogue::freeFormatText(c.m)}).rows();
    EXPECT_EQ(rows[8], line(r + step));
    EXPECT_EQ(rows[9], line(r));
  }
}

TEST(PoissonSection, ComputationsWithoutAValueSaySoAndWaitForTheKey) {
  struct Case {
    char key;
    std::vector<std::string> lines;
    std::string message;
  };
  const std::vector<Case> cases = {
      {'2', {"1e-9", "0"}, "No se puede calcular: A es tan pequeña que 1 - A vale 1 en simple precisión."},
      {'2', {"0.5", "3e38"}, "No se puede calcular: 2r + 2 pasa del mayor número de simple precisión."},
      {'3', {"1e-17", "4"}, "No se puede calcular: A es tan pequeña que no existe su fractil normal."},
      // The count that solves it lies beyond 2^24 − 1, the end of the walk: the last count
      // whose r + 1 single precision holds exactly (Fpo still has a value there: 0).
      {'3', {"0.5", "1e9"}, "No se puede resolver: r pasaría de 16777215 (límite de la simple precisión)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0] + " " + c.lines[1]);
    const SectionScript t = run(c.key, c.lines, "x");
    EXPECT_EQ(t.ending, Ending::InputEnded);
    EXPECT_EQ(t.linesSinceClear(), invkav_test::menuLines(5));
    EXPECT_NE(t.s.console.transcript().find(c.lines[1] + "\n\n" + c.message + "\n\f"), std::string::npos);
  }
}

TEST(PoissonSection, AMeanTooLargeToCheckIsShownWithoutItsCheckLine) {
  // Beyond 2^25 degrees of freedom the fractile is the Wilson–Hilferty value; the gamma
  // series then has no value for a shape of 1E+08.
  const std::vector<std::string> rows = run('2', {"0.5", "1e8"}).rows();
  const float m = numlib::chiSquareUpperQuantile(2e8f + 2, 0.5f) / 2;
  EXPECT_EQ(rows[6], "La solución es m =  " + dialogue::freeFormatText(m));
  EXPECT_EQ(rows[8], "No se puede comprobar: Fpo(r/m) no tiene valor para r tan grande.");
}

}  // namespace
}  // namespace invkav
