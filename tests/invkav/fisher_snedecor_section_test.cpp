#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_script.h"
#include "dialogue/free_format.h"
#include "section_menus.h"

namespace {

using invkav_test::firstRows;
using invkav_test::handoffRecord;
using invkav_test::runCalculator;
using invkav_test::script;
using testing_support::Ending;
using testing_support::ScriptedSession;

constexpr int kCode = 19;

TEST(FisherSnedecorSection, WalksThatMeetNoCrossingAreSaid) {
  struct Case {
    const char* A;
    const char* y;
    const char* alpha;
    const char* line;
  };
  // With alpha = 1 both degrees of freedom are equal and the median of F is 1, so y = 2 keeps F
  // above .5, far from .3, and y = .99 keeps it below .5. In the last case F rises towards 1 but
  // is only about .62 at N1 = 399980, so .9 is crossed beyond the limit.
  const Case cases[] = {
      {".3", "2", "1", "No se encontró solución: F(y/N1,N2) > A desde N1 = .01 hasta N1 = 399980."},
      // F(1/N1, 2·N1) falls from .664 towards its limit .5 and stays above it over the whole
      // range (scipy 1.10: stats.f.cdf(1, 399980, 799960) = .50012).
      {".5", "1", "2", "No se encontró solución: F(y/N1,N2) > A desde N1 = .01 hasta N1 = 399980."},
      {".5", ".99", "1", "No se encontró solución: F(y/N1,N2) < A desde N1 = .01 hasta N1 = 399980."},
      {".9", "1.001", "1", "No se encontró solución: N1 es mayor que 399980."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptedSession s;
    script(s, "2", {c.A, c.y, c.alpha});
    // These two keys carry the run past the message to MenuStarted; with the script alone, the
    // next test ends in InputEnded.
    s.console.type("k");
    s.console.type("C");
    EXPECT_EQ(runCalculator(s, kCode), Ending::MenuStarted);
    const std::string expected = std::string("Relación entre N2 y N1, α = ") + c.alpha + "\n\n" + c.line + "\n\f";
    EXPECT_NE(s.console.transcript().find(expected), std::string::npos) << s.console.transcript();
    EXPECT_EQ(s.handoffFile(), handoffRecord(kCode));
  }
}

// A level between the dip of F and its limits has two solutions, each shown with its
// check line. The roots are scipy 1.10's (brentq on stats.f.cdf(2, N1, 10·N1) − .9): the
// answers lie within the search's 0.002 of them, and the check lines show A.
TEST(FisherSnedecorSection, BothSolutionsOfADipAreShown) {
  ScriptedSession s;
  script(s, "2", {".9", "2", "10"});
  EXPECT_EQ(runCalculator(s, kCode), Ending::InputEnded);
  const std::vector<std::string> rows = s.console.screenRows();
  const double roots[] = {0.01322551972911849, 4.692474173504405};
  const char* literals[] = {"La solución es N1 = ", "Otra solución es N1 = "};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(literals[k]);
    const std::string& line = rows[static_cast<std::size_t>(8 + 4 * k)];
    ASSERT_EQ(line.rfind(literals[k], 0), 0u) << line;
    const float N1 = std::stof(line.substr(std::string(literals[k]).size()));
    EXPECT_NEAR(N1, roots[k], 0.002);
    EXPECT_EQ(rows[static_cast<std::size_t>(9 + 4 * k)], "");
    EXPECT_EQ(rows[static_cast<std::size_t>(10 + 4 * k)],
              "es decir F( 2 /" + dialogue::freeFormat(N1) + dialogue::freeFormat(10.0f * N1) + ") = 0.9000");
  }
  EXPECT_EQ(rows[11], "");
  EXPECT_EQ(rows[15], "");
  EXPECT_EQ(rows[16], "");
}

TEST(FisherSnedecorSection, FractileTable) {
  ScriptedSession s;
  script(s, "3", {"5", "10", ".05", ".9", "2"});
  EXPECT_EQ(runCalculator(s, kCode), Ending::InputEnded);
  const std::vector<std::string> expected = {
      "",
      "              DISTRIBUCION DE FISHER-SNEDECOR",
      "",
      "N1 =  5    N2 =  10",
      "",
      "  A                   y",
      "",
      // The fractiles .21119043 and 3.3258342 (mpmath 1.3); the quantile's search, good to
      // 1E−4, gave .2111871 and 3.325811.
      " 0.05                .2111904",
      " 0.95                3.325834",
      "",
  };
  EXPECT_EQ(firstRows(s, expected.size()), expected);
}

TEST(FisherSnedecorSection, TableDialogueLines) {
  ScriptedSession s;
  script(s, "3", {"5", "10", ".5", "0", "1"});
  runCalculator(s, kCode);
  const std::string& t = s.console.transcript();
  const std::size_t start = t.find("DISTRIBUCION DE FISHER-SNEDECOR.");
  ASSERT_NE(start, std::string::npos);
  EXPECT_EQ(t.substr(start, t.find('\f', start) - start),
            "DISTRIBUCION DE FISHER-SNEDECOR.  Calcularemos y, dados A, N1 y N2.\n\n"
            "Grados de libertad del numerador N1 = 5\n\nGrados de libertad del denominador N2 = 10\n\n"
            "Primer valor de área = .5\n\nIncremento h = 0\n\nCantidad de valores = 1\n");
}

TEST(FisherSnedecorSection, SmallLevelWithOneNumeratorDegreeStillHasAValue) {
  // Below F(0.01/1,10) ≈ 0.078 the search from 0.01 would never cross; the fractile still
  // comes out (scipy: f.ppf(0.05, 1, 10) = 0.0041342516).
  ScriptedSession s;
  script(s, "3", {"1", "10", ".05", "0", "1"});
  runCalculator(s, kCode);
  const std::string row = s.console.screenRows()[7];
  EXPECT_EQ(row.substr(0, 20), " 0.05               ");
  // The tolerance is about 2.4 % of the value, so both a 0 and the search's start .01 would fail.
  EXPECT_NEAR(std::stod(row.substr(20)), 0.0041342516, 1e-4);
}

}  // namespace
