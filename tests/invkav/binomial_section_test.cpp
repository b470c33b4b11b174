
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculator_script.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "numlib/binomial_cdf.h"
#include "numlib/normal_quantile.h"
#include "section_menus.h"
#include "solvers/discrete_starts.h"
#include "solvers/true_cdfs.h"

namespace invkav {
namespace {

using solvers::binomialSampleSizeStart;
using solvers::binomialSuccessesStart;

using invkav_test::expectScreen;
using invkav_test::nonEmptyRows;
using invkav_test::SectionScript;
using testing_support::Ending;

// the cursor's line after the last one

SectionScript run(char key, const std::vector<std::string>& lines, const std::string& keysAfter = "") {
  return SectionScript(1, key, lines, keysAfter);
}

TEST(BinomialSection, ProbabilityDialogueScreen) {
  // The root of Fb(3/10,p) = 0.5 is p = 0.35509997 (mpmath, I_(1−p)(7, 4) = 0.5): .3551000 to
  // seven digits. The scan's own answer, the left end of its last bracket (.3550995), lies
  // within 1E-6 below it; the search goes on to the float below the root.
  const SectionScript t = run('2', {"0.5", "10", "3"});
  EXPECT_EQ(t.ending, Ending::InputEnded);
  expectScreen(t.rows(), {"", "", "DISTRIBUCION BINOMIAL.  Calcularemos p, dados A, n y r.", "",
                          "Probabilidad acumulada izquierda A = Fb(r/n,p) = 0.5", "",
                          "Tamaño dado de la muestra n = 10", "", "Número dado de éxitos r = 3", "",
                          "La solución es p =  .3551", "", "es decir Fb( 3 / 10 ; .3551 ) = 0.50000"});
}

// The printed p brackets the root to its digits: Fb at the float it reads as lies within a
// few units of 1E−7 of A, and the check line shows A.
TEST(BinomialSection, ProbabilityCheckLineShowsA) {
  struct Case {
    float A, n, r;
  };
  for (const Case c : {Case{0.5f, 10, 3}, Case{0.05f, 1, 0}, Case{0.9f, 50, 10}, Case{0.3f, 7.5f, 2.25f}}) {
    SCOPED_TRACE(testing::Message() << "A " << c.A << " n " << c.n << " r " << c.r);
    const SectionScript t =
        run('2', {dialogue::freeFormatText(c.A), dialogue::freeFormatText(c.n), dialogue::freeFormatText(c.r)});
    const std::vector<std::string> rows = t.rows();
    const std::string prefix = "La solución es p = ";
    ASSERT_EQ(rows[10].rfind(prefix, 0), 0u) << rows[10];
    const std::string text = rows[10].substr(prefix.size());
    const float p = std::stof(text);
    EXPECT_NEAR(solvers::trueBinomialCdf(c.r, c.n, p), c.A, 1e-6);
    EXPECT_EQ(rows[12], "es decir Fb(" + dialogue::freeFormat(c.r) + "/" + dialogue::freeFormat(c.n) + ";" + text +
                            " ) = " + dialogue::formatPicture("#.#####", c.A));
  }
}

// For a large n, Fb falls so steeply that the scan's last bracket, narrower than 1E−6,
// spans most of its range: for A = .5, n = 1E7, r = 3 it starts at p = 0, where Fb = 1. The
// scan then goes on halving to the spacing of floats. The roots are mpmath 1.2.1's (40
// digits, findroot on the sum of the binomial terms up to r minus A).
TEST(BinomialSection, ProbabilityBelowTheLastStepOfTheScanIsRefined) {
  struct Case {
    const char* A;
    const char* n;
    const char* r;
    double root;
    const char* check;
  };
  const Case cases[] = {
      {"0.5", "1E7", "3", 3.67206062546e-7, "0.50000"},
      {"0.5", "1E7", "30", 3.06673103644e-6, "0.50000"},
      {"0.05", "1E6", "10", 1.69621601884e-5, "0.05000"},
      {"0.9", "16777216", "0", 6.27997608942e-9, "0.90000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "A " << c.A << " n " << c.n << " r " << c.r);
    const std::vector<std::string> rows = run('2', {c.A, c.n, c.r}).rows();
    const std::string prefix = "La solución es p = ";
    ASSERT_EQ(rows[10].rfind(prefix, 0), 0u) << rows[10];
    const float p = std::stof(rows[10].substr(prefix.size()));
    // Seven digits of the root, within the accuracy of the distribution function there.
    EXPECT_NEAR(p, c.root, 3e-7 * c.root);
    const std::string check = rows[12].substr(rows[12].size() - 7);
    EXPECT_EQ(check, c.check) << rows[12];
  }
}

// Where Fb jumps over A between two neighbouring floats, no single-precision p is a
// solution: for n = 1E6, r = 999999 the root is .5^(1/1E6) = 0.99999930685, between the
// floats 0.99999928 and 0.99999934, at which Fb is 0.51 and 0.48.
TEST(BinomialSection, ProbabilityBetweenTwoNeighbouringFloatsIsSaid) {
  const SectionScript t = run('2', {"0.5", "1E6", "999999"});
  const std::vector<std::string> rows = t.rows();
  EXPECT_EQ(rows[10], "No se puede dar p: ningún valor de simple precisión da Fb(r/n,p) = A.");
  EXPECT_EQ(rows[11], "La raíz está entre los valores vecinos p = .9999993 y p = .99999934.");
}

TEST(BinomialSection, ProbabilityForNoSuccessInOneTrialIsOneMinusA) {
  // The scan passes 0.9000001 and evaluates Fb just above 1, where it is 0; its answer,
  // .9499993, lies within 1E−6 below the root 1 − A = .94999999925, which is .95 to seven
  // digits.
  const std::vector<std::string> rows = run('2', {"0.05", "1", "0"}).rows();
  EXPECT_EQ(rows[10], "La solución es p =  .95");
  EXPECT_EQ(rows[12], "es decir Fb( 0 / 1 ; .95 ) = 0.05000");
}

TEST(BinomialSection, AllSuccessesHaveNoProbabilityToSolveFor) {
  const SectionScript t = run('2', {"0.5", "10", "10"}, "x");
  // The line, the key wait (x), then the menu again.
  EXPECT_EQ(t.ending, Ending::InputEnded);
  EXPECT_EQ(t.s.console.keysLeft(), 0u);
  EXPECT_EQ(t.linesSinceClear(), invkav_test::menuLines(1));
  const std::string transcript = t.s.console.transcript();
  EXPECT_NE(
      transcript.find("Número dado de éxitos r = 10\n\nNo hay solución: Fb(r/n,p) = 1 para todo p cuando r = n.\n"),
      std::string::npos);
}

TEST(BinomialSection, SuccessesDialogueWithANegativeStart) {
  // The estimate is INT(1 − 1.2816·0.9487) = −1, where Fb is 0: one step up.
  EXPECT_EQ(binomialSuccessesStart(numlib::normalQuantile(0.1f), 10, 0.1f), -1.0f);
  expectScreen(run('4', {"0.1", "10", "0.1"}).rows(),
               {"", "", "DISTRIBUCION BINOMIAL.  Calcularemos r, dados A, n y p.", "",
                "Probabilidad acumulada izquierda A = Fb(r/n,p) = 0.1", "", "Tamaño dado de la muestra n = 10", "",
                "Probabilidad dada de éxito p = 0.1", "", "La solución es", "", "Fb( 0 / 10 ; .1 ) = 0.3487",
                "Fb(-1 / 10 ; .1 ) = 0.0000"});
}

TEST(BinomialSection, SampleSizeWithNoSuccessBracketsLogAOverLogOneMinusP) {
  // Fb(0/n,p) = (1 − p)^n = A at n = ln 0.5 / ln 0.9 = 6.58.
  expectScreen(run('3', {"0.5", "0", "0.1"}).rows(),
               {"", "", "DISTRIBUCION BINOMIAL.  Calcularemos n, dados A, r y p.", "",
                "Probabilidad acumulada izquierda A = Fb(r/n,p) = 0.5", "", "Número dado de éxitos r = 0", "",
                "Probabilidad dada de éxito p = 0.1", "", "La solución es", "", "Fb( 0 / 7 ; .1 ) = 0.4783",
                "Fb( 0 / 6 ; .1 ) = 0.5314"});
}

// The pair lines that the step-by-step walk from the section's start gives.
std::vector<std::string> walkedPair(bool searchN, float A, float given, float p) {
  const float z = numlib::normalQuantile(A);
  auto F = [&](float v) { return searchN ? numlib::binomialCdf(given, v, p) : numlib::binomialCdf(v, given, p); };
  float v = searchN ? binomialSampleSizeStart(z, given, p) : binomialSuccessesStart(z, given, p);
  const bool below = A > F(v);
  const float step = (below == !searchN) ? 1.0f : -1.0f;  // n: Fb falls with n; r: Fb rises with r
  while ((A > F(v + step)) == below) v += step;
  auto line = [&](float x) {
    const float r = searchN ? given : x;
    const float n = searchN ? x : given;
    return "Fb(" + dialogue::freeFormat(r) + "/" + dialogue::freeFormat(n) + ";" + dialogue::freeFormat(p) +
           ") = " + dialogue::formatPicture("#.####", F(x));
  };
  return {line(v + step), line(v)};
}

TEST(BinomialSection, IntegerSearchesGiveTheStepByStepPair) {
  struct Case {
    char key;
    float A, given, p;
  };
  // Small and large counts, both directions of each search.
  const std::vector<Case> cases = {{'3', 0.5f, 3, 0.3f},      {'3', 0.05f, 3, 0.3f},      {'3', 0.95f, 12, 0.02f},
                                   {'3', 0.5f, 5000, 0.001f}, {'3', 0.2f, 20000, 0.004f}, {'4', 0.5f, 10, 0.3f},
                                   {'4', 0.99f, 10, 0.3f},    {'4', 0.5f, 3000000, 0.4f}, {'4', 0.001f, 1000000, 0.01f},
                                   {'3', 0.3f, 2.5f, 0.25f},  {'4', 0.7f, 9.5f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " A " << c.A << " given " << c.given << " p " << c.p);
    const std::vector<std::string> rows =
        run(c.key, {dialogue::freeFormatText(c.A), dialogue::freeFormatText(c.given), dialogue::freeFormatText(c.p)})
            .rows();
    EXPECT_EQ(rows[10], "La solución es");
    EXPECT_EQ((std::vector<std::string>{rows[12], rows[13]}), walkedPair(c.key == '3', c.A, c.given, c.p));
  }
}

// Below the smallest level the normal quantile reaches (about 6.7E−16) the walks start from
// the normal fractile in double precision: their pairs are those of mpmath 1.3 (50 digits,
// the incomplete beta function at the single-precision values).
TEST(BinomialSection, LevelsBelowTheNormalQuantileStillHaveTheirPair) {
  const std::vector<std::string> n = run('3', {"1e-17", "3", "0.3"}).rows();
  EXPECT_EQ(n[10], "La solución es");
  EXPECT_EQ(n[12], "Fb( 3 / 139 ; .3 ) = 0.0000");
  EXPECT_EQ(n[13], "Fb( 3 / 140 ; .3 ) = 0.0000");
  const std::vector<std::string> r = run('4', {"1e-17", "10", "0.3"}).rows();
  EXPECT_EQ(r[12], "Fb( 0 / 10 ; .3 ) = 0.0282");
  EXPECT_EQ(r[13], "Fb(-1 / 10 ; .3 ) = 0.0000");
}

TEST(BinomialSection, SearchesThatCannotEndSaySoAndWaitForTheKey) {
  struct Case {
    char key;
    std::vector<std::string> lines;
    std::string message;
  };
  const std::vector<Case> cases = {
      // n beyond 2^24: r itself is already there.
      {'3', {"0.5", "2e7", "0.5"}, "No se puede resolver: n pasaría de 16777216 (límite de la simple precisión)."},
      // (1 − 1E-9)^n stays above 0.5 up to n = 2^24.
      {'3', {"0.5", "0", "1e-9"}, "No se puede resolver: n pasaría de 16777216 (límite de la simple precisión)."},
      // The incomplete beta function has no value for n + 1 beyond 2^24.
      {'3', {"0.5", "100", "1e-6"}, "No se puede calcular Fb(r/n,p): n es demasiado grande para la simple precisión."},
      {'4', {"0.5", "2e7", "0.5"}, "No se puede calcular Fb(r/n,p): n es demasiado grande para la simple precisión."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0] + " " + c.lines[1] + " " + c.lines[2]);
    const SectionScript t = run(c.key, c.lines);
    EXPECT_EQ(t.ending, Ending::InputEnded);
    const std::vector<std::string> rows = t.rows();
    EXPECT_EQ(rows[10], c.message);
    EXPECT_EQ(nonEmptyRows(rows).size(), 5u);
  }
}

}  // namespace
}  // namespace invkav
