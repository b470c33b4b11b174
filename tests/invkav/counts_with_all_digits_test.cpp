// Whole-number answers of 10^7 and more: the counts of the discrete sections' lines keep all
// their digits, so that the two values of a solution pair never look alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_script.h"
#include "dialogue/count_text.h"

namespace {

using invkav_test::runCalculator;
using testing_support::Ending;
using testing_support::ScriptedSession;

TEST(CountText, WholeNumbersUpToTwoToTheTwentyFourthKeepEveryDigit) {
  struct Case {
    float v;
    const char* text;
  };
  const Case cases[] = {
      {0.0f, " 0 "},
      {-1.0f, "-1 "},
      {1000.0f, " 1000 "},
      {9999999.0f, " 9999999 "},
      {10006667.0f, " 10006667 "},
      {-10006667.0f, "-10006667 "},
      {16777216.0f, " 16777216 "},
      // Beyond 2^24 a single no longer holds every whole number: free format.
      {16777218.0f, " 1.677722E+07 "},
      {1e9f, " 1E+09 "},
      // A count that is not whole, as typed.
      {2.25f, " 2.25 "},
      {-0.5f, "-.5 "},
  };
  for (const Case& c : cases) EXPECT_EQ(dialogue::countText(c.v), c.text) << c.v;
}

std::vector<std::string> screenOf(int code, const char* key, std::initializer_list<const char*> lines) {
  ScriptedSession s;
  invkav_test::script(s, key, lines);
  EXPECT_EQ(runCalculator(s, code), Ending::InputEnded);
  return s.console.screenRows();
}

// The pairs with scipy 1.10's distribution functions on both sides of A:
// binom.cdf(1000, n, 1E-4) is 0.50000067 at n = 10006666 and 0.49999941 at 10006667;
// poisson.cdf(r, 1.5E7) is 0.49996566 at r = 14999999 and 0.50006867 at 15000000.
TEST(CountsWithAllDigits, SolutionPairsOfEightDigits) {
  const std::vector<std::string> n = screenOf(1, "3", {".5", "1000", ".0001"});
  EXPECT_EQ(n[10], "La solución es");
  EXPECT_EQ(n[12], "Fb( 1000 / 10006667 ; .0001 ) = 0.5000");
  EXPECT_EQ(n[13], "Fb( 1000 / 10006666 ; .0001 ) = 0.5000");

  const std::vector<std::string> r = screenOf(5, "3", {".5", "1.5E7"});
  EXPECT_EQ(r[6], "La solución es");
  EXPECT_EQ(r[8], "Fpo( 15000000 / 1.5E+07 ) = 0.5001");
  EXPECT_EQ(r[9], "Fpo( 14999999 / 1.5E+07 ) = 0.5000");
}

// The hypergeometric population for A = .5, r = 1, n = 10, K = 2E6: scipy's
// hypergeom.cdf(1, N, 2E6, 10) passes .5 between N = 12325690 and 12325691. Its change
// per unit of N (4.7E-8) lies within the accuracy of the distribution function, so the
// pair is checked for its digits and its place, not its last unit.
TEST(CountsWithAllDigits, PopulationPairOfEightDigits) {
  const std::vector<std::string> rows = screenOf(3, "4", {".5", "10", "2000000", "1"});
  const std::string prefix = "Fh( 1 / 10 ; ";
  long long previous = -1;
  for (const std::size_t row : {10u, 11u}) {
    ASSERT_EQ(rows[row].rfind(prefix, 0), 0u) << rows[row];
    const std::string digits = rows[row].substr(prefix.size(), rows[row].find(' ', prefix.size()) - prefix.size());
    EXPECT_EQ(digits.size(), 8u) << rows[row];
    const long long N = std::stoll(digits);
    EXPECT_NEAR(static_cast<double>(N), 12325690.5, 3.0);
    if (previous >= 0) {
      EXPECT_EQ(N - previous, 1);
    }
    previous = N;
    EXPECT_EQ(rows[row].substr(prefix.size() + digits.size()), " ; 2000000 ) = 0.5000");
  }
}

}  // namespace
