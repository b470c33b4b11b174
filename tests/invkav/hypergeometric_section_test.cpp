
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "calculator_script.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "numlib/hypergeometric_cdf.h"
#include "numlib/normal_quantile.h"
#include "section_menus.h"
#include "solvers/discrete_starts.h"

namespace invkav {
namespace {

using solvers::hypergeometricFraction;
using solvers::hypergeometricPopulationStart;
using solvers::hypergeometricSuccessesInSampleStart;
using solvers::hypergeometricSuccessesStart;

using invkav_test::expectScreen;
using invkav_test::SectionScript;
using testing_support::Ending;

// the cursor's line after the last one

SectionScript run(char key, const std::vector<std::string>& lines, const std::string& keysAfter = "") {
  return SectionScript(3, key, lines, keysAfter);
}

TEST(HypergeometricSection, SuccessesInThePopulationWorkedExample) {
  // The estimate K = 20 has Fh 0.6812 ≥ A: the search steps up to K = 26.
  const float z = numlib::normalQuantile(0.5f);
  EXPECT_EQ(hypergeometricSuccessesStart(100, hypergeometricFraction(z, 2, 10)), 20.0f);
  expectScreen(run('2', {"0.5", "100", "10", "2"}).rows(),
               {"DISTRIBUCION HIPERGEOMETRICA.  Calcularemos K, dados A, N, n y r.", "",
                "Probabilidad acumulada izquierda A = Fh(r/n,N,K) = 0.5", "", "Tamaño dado de la población N = 100",
                "Tamaño dado de la muestra n = 10", "Número dado de éxitos r = 2", "", "La solución es", "",
                "Fh( 2 / 10 ; 100 ; 26 ) = 0.4905", "Fh( 2 / 10 ; 100 ; 25 ) = 0.5217"});
}

TEST(HypergeometricSection, SuccessesInTheSampleWorkedExample) {
  // The estimate r = 1 has Fh 0.3630 < A: one step up. No empty line follows K.
  EXPECT_EQ(hypergeometricSuccessesInSampleStart(numlib::normalQuantile(0.5f), 10, 100, 20), 1.0f);
  expectScreen(run('5', {"0.5", "10", "100", "20"}).rows(),
               {"DISTRIBUCION HIPERGEOMETRICA.  Calcularemos r, dados A, n, N y K.", "",
                "Probabilidad acumulada izquierda A = Fh(r/n,N,K) = 0.5", "", "Tamaño dado de la muestra n = 10",
                "Tamaño dado de la población N = 100", "Número dado de éxitos en la poblacion K = 20", "La solución es",
                "", "Fh( 2 / 10 ; 100 ; 20 ) = 0.6812", "Fh( 1 / 10 ; 100 ; 20 ) = 0.3630"});
}

TEST(HypergeometricSection, SampleSizeAndPopulationScreens) {
  // Exact values, by rational arithmetic on the binomial coefficients: Fh(2/12,100,20) =
  // 0.5546668, Fh(2/13,100,20) = 0.4937496; Fh(2/10,77,20) = 0.4895840, Fh(2/10,78,20) =
  // 0.5001514. The n estimate, 10, lies below the crossing (the search steps up); the N
  // estimate, 99, above it (the search steps down).
  expectScreen(run('3', {"0.5", "100", "20", "2"}).rows(),
               {"DISTRIBUCION HIPERGEOMETRICA.  Calcularemos n, dados A, N, K y r.", "",
                "Probabilidad acumulada izquierda A = Fh(r/n,N,K) = 0.5", "", "Tamaño dado de la población N = 100",
                "Número dado de éxitos en la poblacion K = 20", "Número dado de éxitos en la muestra r = 2", "",
                "La solución es", "", "Fh( 2 / 13 ; 100 ; 20 ) = 0.4937", "Fh( 2 / 12 ; 100 ; 20 ) = 0.5547"});
  expectScreen(run('4', {"0.5", "10", "20", "2"}).rows(),
               {"DISTRIBUCION HIPERGEOMETRICA.  Calcularemos N, dados A, n, K y r.", "",
                "Probabilidad acumulada izquierda A = Fh(r/n,N,K) = 0.5", "", "Tamaño dado de la muestra n = 10",
                "Número dado de éxitos en la poblacion K = 20", "Número dado de éxitos en la muestra r = 2", "",
                "La solución es", "", "Fh( 2 / 10 ; 77 ; 20 ) = 0.4896", "Fh( 2 / 10 ; 78 ; 20 ) = 0.5002"});
}

TEST(HypergeometricSection, ResultLinesShowTheFlooredCountsAndNAsTyped) {
  // The estimate uses n = 10.7 as typed; the first evaluation floors n to 10.
  const std::vector<std::string> rows = run('2', {"0.5", "100.5", "10.7", "2.9"}).rows();
  const float z = numlib::normalQuantile(0.5f);
  float r = 2.9f, n = 10.7f, K = hypergeometricSuccessesStart(100.5f, hypergeometricFraction(z, 2.9f, 10.7f));
  numlib::hypergeometricCdf(r, n, 100.5f, K);
  EXPECT_EQ(r, 2.0f);
  EXPECT_EQ(n, 10.0f);
  EXPECT_EQ(rows[10].substr(0, 20), "Fh( 2 / 10 ; 100.5 ;");
  EXPECT_EQ(rows[11].substr(0, 20), "Fh( 2 / 10 ; 100.5 ;");
}

TEST(HypergeometricSection, AllOfTheSampleSuccessfulEndsPastThePopulation) {
  // Fh is 1 for every K up to N and 0 beyond: the search stops at K = N + 1.
  const std::vector<std::string> rows = run('2', {"0.5", "100", "10", "10"}).rows();
  EXPECT_EQ(rows[10], "Fh( 10 / 10 ; 100 ; 101 ) = 0.0000");
  EXPECT_EQ(rows[11], "Fh( 10 / 10 ; 100 ; 100 ) = 1.0000");
}

TEST(HypergeometricSection, PopulationWithNoSuccessInTheSampleAndAOfOneHalfOrMore) {
  // The fraction estimate is 0 or within rounding of 0, so K/p has no usable value; the
  // search starts from the largest population it can evaluate and strides down.
  const float z = numlib::normalQuantile(0.5f);
  EXPECT_GE(hypergeometricPopulationStart(5, hypergeometricFraction(z, 0, 10), 10), 16777216.0f);
  struct Case {
    std::string A, n, K;
  };
  for (const Case& c : {Case{"0.5", "10", "5"}, Case{"0.9", "10", "5"}, Case{"0.99", "300", "40"}}) {
    SCOPED_TRACE(c.A + " " + c.n + " " + c.K);
    const std::vector<std::string> rows = run('4', {c.A, c.n, c.K, "0"}).rows();
    ASSERT_EQ(rows[8], "La solución es");
    // Stepping down from above: the first N below A, then N + 1 at or above A.
    const std::string head = "Fh( 0 / " + c.n + " ; ";
    ASSERT_EQ(rows[10].rfind(head, 0), 0u) << rows[10];
    ASSERT_EQ(rows[11].rfind(head, 0), 0u) << rows[11];
    const float N = std::stof(rows[10].substr(head.size()));
    EXPECT_EQ(std::stof(rows[11].substr(head.size())), N + 1);
    float r = 0, n = std::stof(c.n), K = std::stof(c.K);
    const float A = std::stof(c.A);
    EXPECT_LT(numlib::hypergeometricCdf(r, n, N, K), A);
    EXPECT_GE(numlib::hypergeometricCdf(r, n, N + 1, K), A);
  }
}

TEST(HypergeometricSection, PopulationSearchStopsBelowTheLargerCount) {
  // r = n: Fh is 1 down to N = max(n, K) and 0 below.
  const std::vector<std::string> rows = run('4', {"0.5", "4", "7", "4"}).rows();
  EXPECT_EQ(rows[10], "Fh( 4 / 4 ; 6 ; 7 ) = 0.0000");
  EXPECT_EQ(rows[11], "Fh( 4 / 4 ; 7 ; 7 ) = 1.0000");
  // n = K = r = 1 typed with fractions: the walk from N = n = 1.5 reaches N = .5, where Fh is 0.
  const std::vector<std::string> fractional = run('4', {"0.5", "1.5", "1.2", "1"}).rows();
  EXPECT_EQ(fractional[10], "Fh( 1 / 1 ; .5 ; 1 ) = 0.0000");
  EXPECT_EQ(fractional[11], "Fh( 1 / 1 ; 1.5 ; 1 ) = 1.0000");
}

// Below the smallest level the normal quantile reaches (about 6.7E−16) the walks start from
// the normal fractile in double precision: the pairs of mpmath 1.3 (exact sums of the
// terms), each line showing Fh there.
TEST(HypergeometricSection, LevelsBelowTheNormalQuantileStillHaveTheirPair) {
  struct Case {
    char key;
    std::vector<std::string> lines;
    std::string first, second;
  };
  const std::vector<Case> cases = {
      {'2', {"1e-17", "100", "10", "2"}, "Fh( 2 / 10 ; 100 ; 93 ) = 0.0000", "Fh( 2 / 10 ; 100 ; 92 ) = 0.0000"},
      {'3', {"1e-17", "100", "10", "2"}, "Fh( 2 / 92 ; 100 ; 10 ) = 0.0000", "Fh( 2 / 93 ; 100 ; 10 ) = 0.0000"},
      {'4', {"1e-17", "10", "5", "2"}, "Fh( 2 / 10 ; 13 ; 5 ) = 0.0350", "Fh( 2 / 10 ; 12 ; 5 ) = 0.0000"},
      {'5', {"1e-17", "10", "100", "20"}, "Fh( 0 / 10 ; 100 ; 20 ) = 0.0951", "Fh(-1 / 10 ; 100 ; 20 ) = 0.0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::vector<std::string> lines = run(c.key, c.lines).linesSinceClear();
    const auto solution = std::find(lines.begin(), lines.end(), "La solución es");
    ASSERT_LE(solution + 4, lines.end());
    EXPECT_EQ(solution[2], c.first);
    EXPECT_EQ(solution[3], c.second);
  }
}

TEST(HypergeometricSection, SearchesThatCannotEndSaySoAndWaitForTheKey) {
  struct Case {
    char key;
    std::vector<std::string> lines;
    std::string message;
  };
  const std::string noValue = "No se puede calcular Fh(r/n,N,K): N debe ser menor que 16777216.";
  const std::vector<Case> cases = {
      // Fh is 1 for every N, down to 0 and below.
      {'4', {"0.5", "1", "1", "1"}, "No hay solución: Fh(r/n,N,K) = 1 para todo N con n = K = r = 1."},
      {'4', {"0.5", "1.9", "1.5", "1.2"}, "No hay solución: Fh(r/n,N,K) = 1 para todo N con n = K = r = 1."},
      {'4', {"0.7", "0.5", "3", "0"}, "No hay solución: Fh(r/n,N,K) = 1 para todo N con n menor que 1."},
      {'4', {"0.7", "3", "0.5", "0"}, "No hay solución: Fh(r/n,N,K) = 1 para todo N con K menor que 1."},
      // A sample or a success count that floors to 0 leaves Fh at 1.
      {'2', {"0.5", "100", "0.5", "0"}, "No hay solución: Fh(r/n,N,K) = 1 para todo K con n menor que 1."},
      {'3', {"0.5", "100", "0.5", "0"}, "No hay solución: Fh(r/n,N,K) = 1 para todo n con K menor que 1."},
      {'5', {"0.5", "0.5", "100", "20"}, "No hay solución: Fh(r/n,N,K) = 1 para todo r con n menor que 1."},
      {'5', {"0.5", "10", "100", "0.5"}, "No hay solución: Fh(r/n,N,K) = 1 para todo r con K menor que 1."},
      // The population that solves it is beyond what the function can evaluate.
      {'4',
       {"0.9999999", "10", "5", "0"},
       "No se puede resolver: N pasaría de 16777215 (límite de la simple precisión)."},
      {'2', {"0.5", "2e7", "10", "2"}, noValue},
      {'3', {"0.5", "2e7", "10", "2"}, noValue},
      {'5', {"0.5", "10", "2e7", "20"}, noValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " " << c.lines[0] << " " << c.lines[1] << " " << c.lines[2]
                                    << " " << c.lines[3]);
    const SectionScript t = run(c.key, c.lines, "x");
    EXPECT_EQ(t.ending, Ending::InputEnded);
    EXPECT_EQ(t.linesSinceClear(), invkav_test::menuLines(3));
    const std::string& transcript = t.s.console.transcript();
    const std::string last = c.lines.back() + "\n" + (c.key == '5' ? "" : "\n");
    EXPECT_NE(transcript.find(last + c.message + "\n\f"), std::string::npos) << transcript;
  }
}

}  // namespace
}  // namespace invkav
