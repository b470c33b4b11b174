// Fractiles below the smallest normal float (1.175494E-38), where a single holds no digits:
// the tables show them from their logarithms (chi-square, gamma) or say that they have no
// single-precision value, never the few digits of a subnormal float or a 0; the gamma rate
// likewise.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "calculator_script.h"

namespace {

using invkav_test::placed;
using invkav_test::runCalculator;
using testing_support::Ending;
using testing_support::ScriptedSession;

const std::string kBelowSingle = " menor que 1.175494E-38 (fuera de rango)";

std::vector<std::string> runTable(int code, const char* key, const std::vector<std::string>& lines) {
  ScriptedSession s;
  s.console.type(key);
  for (const std::string& line : lines) s.console.typeLine(line);
  EXPECT_EQ(runCalculator(s, code), Ending::InputEnded);
  return s.console.screenRows();
}

// Areas .05 and .35 of each table (A1 = .05, h = .3). The references: mpmath 1.2.1 (40
// digits) for the chi-square and gamma fractiles, findroot on ln P(Nu/2, x/2) = ln A in
// ln x; scipy 1.10 for the others: stats.f.ppf(A, .01, 5) = 8.672761E-259 and
// 9.073478E-90, stats.ncx2.ppf(A, .01, .1) = 1.545508E-256 and 1.616917E-87,
// stats.ncf.ppf(A, .01, 5, .1) = 1.910303E-254 and 1.998567E-85, stats.beta.ppf(A, .01, 1)
// = 7.888568E-131 and 2.551563E-46. Every argument at its single-precision value.
TEST(FractilesBelowSingle, TableRowsShowDigitsOrSayThereAreNone) {
  struct Case {
    int code;
    const char* key;
    std::vector<std::string> parameters;
    std::string first;
    std::string second;
  };
  const Case cases[] = {
      // mpmath: 7.0165947E-261 and 7.3407899E-92.
      {17, "3", {".01"}, " 7.016595E-261", " 7.34079E-92"},
      // Q(2r, A)/(2L) with r = .01, L = 1; mpmath: 4.4655118E-131 and 1.4443733E-46.
      {9, "4", {".01", "1"}, " 4.465512E-131", " 1.444373E-46"},
      {19, "3", {".01", "5"}, kBelowSingle, kBelowSingle},
      {20, "2", {".01", ".1"}, kBelowSingle, kBelowSingle},
      {22, "2", {".01", "5", ".1"}, kBelowSingle, kBelowSingle},
      // The beta search has the absolute tolerance 1E−6 from 0; narrowed below it, the
      // fractiles .05^100 and .35^100 lie below the single range too.
      {14, "2", {".01", "1"}, kBelowSingle, kBelowSingle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::vector<std::string> lines = c.parameters;
    for (const char* tail : {".05", ".3", "2"}) lines.push_back(tail);
    const std::vector<std::string> rows = runTable(c.code, c.key, lines);
    EXPECT_EQ(rows[7], placed({{1, " 0.05"}, {21, c.first}}));
    EXPECT_EQ(rows[8], placed({{1, " 0.35"}, {21, c.second}}));
  }
}

TEST(FractilesBelowSingle, GammaRateAndItsCheckLine) {
  // L = Q(2r, .5)/(2x) with r = 1E−7, x = 2; mpmath: 3.3637779E-3010301. Fg at L·x = Q/2
  // is the leading term of its series there.
  const std::vector<std::string> rows = runTable(9, "2", {".5", "2", "1E-7"});
  EXPECT_EQ(rows[9], "La solución es L =  3.363778E-3010301");
  EXPECT_EQ(rows[11], "es decir Fg( 2 / .0000001 ; 3.363778E-3010301 ) = 0.5000");
}

TEST(FractilesBelowSingle, WeibullFractileBelowTheNormalDoublesComesFromItsLogarithm) {
  // x = ß·(−ln(1 − A))^(1/w) with w = .004272, ß = 1E−20, A = .05: mpmath gives
  // 1.116576418E-322, a double too small to hold seven digits (it would show 1.136351E-322).
  const std::vector<std::string> rows = runTable(10, "4", {".004272", "1E-20", ".05", "0", "1"});
  EXPECT_EQ(rows[7], placed({{1, " 0.05"}, {21, " 1.116576E-322"}}));
}

// A printed number read back as log10 of its magnitude: mantissa and exponent apart, since
// the exponent may lie far beyond the double range. NaN where the text is not a number.
double log10OfPrinted(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return NAN;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::size_t e = text.find_first_of("ED");
  const std::string mantissa = text.substr(0, e);
  if (mantissa.find_first_not_of("-.0123456789") != std::string::npos) return NAN;
  const double m = std::fabs(std::stod(mantissa));
  const double exponent = e == std::string::npos ? 0.0 : std::stod(text.substr(e + 1));
  return m == 0 ? -INFINITY : std::log10(m) + exponent;
}

// The property: over small shapes and small areas, every value a table prints is a number
// a single holds (from 1.175494E-38 up), or a text that says it has no value. A number below
// that is allowed only where the section computes it from logarithms (chi-square, gamma),
// and there it is checked against the distribution function itself: the leading term
// (x/2)^a/Γ(a + 1) of the series, which is the function there to double precision, gives A
// back at the printed x.
TEST(FractilesBelowSingle, EveryPrintedValueIsHeldBySingleOrComesWithItsDigits) {
  struct Table {
    int code;
    const char* key;
    std::vector<std::vector<std::string>> parameterSets;
  };
  const std::vector<std::string> shapes = {"1E-7", ".001", ".01", ".05", ".3", "1", "5"};
  std::vector<std::vector<std::string>> one, withOne, withFive, noncentralSnedecor;
  for (const std::string& a : shapes) {
    one.push_back({a});
    withOne.push_back({a, "1"});
    withFive.push_back({a, "5"});
    noncentralSnedecor.push_back({a, "5", ".1"});
  }
  const Table tables[] = {
      {17, "3", one},     {9, "4", withOne}, {19, "3", withFive}, {20, "2", withOne}, {22, "2", noncentralSnedecor},
      {14, "2", withOne},
  };
  const double log10SmallestNormal = std::log10(static_cast<double>(FLT_MIN));
  for (const Table& t : tables) {
    for (const auto& parameters : t.parameterSets) {
      for (const char* first : {"1E-30", ".05"}) {
        SCOPED_TRACE(testing::Message() << "code " << t.code << ", first parameter " << parameters[0] << ", A1 "
                                        << first);
        std::vector<std::string> lines = parameters;
        for (const char* tail : {first, ".3", "3"}) lines.push_back(tail);
        const std::vector<std::string> rows = runTable(t.code, t.key, lines);
        for (std::size_t row = 7; row < rows.size() && !rows[row].empty(); ++row) {
          if (rows[row].size() <= 20 || rows[row].rfind("No ", 0) == 0) continue;  // a line that stops the table
          const std::string cell = rows[row].substr(20);
          // Past 10^±10^8 a logarithm in double no longer fixes seven digits.
          if (cell == kBelowSingle || cell == " fuera de rango") continue;
          const double lg = log10OfPrinted(cell);
          ASSERT_FALSE(std::isnan(lg)) << rows[row];
          EXPECT_GT(lg, -INFINITY) << "a fractile printed as 0: " << rows[row];
          if (lg >= log10SmallestNormal) continue;
          ASSERT_TRUE(t.code == 17 || t.code == 9) << "a value below the single range: " << rows[row];
          // The printed x against the distribution function's leading term there:
          // a·ln(x/2) − ln Γ(a + 1) = ln A, with x/2 standing for L·x in the gamma (L = 1).
          // Seven digits fix ln x to within 5E−7.
          const double shape = std::stof(parameters[0]);  // as the section holds it
          const double a = t.code == 17 ? shape / 2 : shape;
          const float A = static_cast<float>(static_cast<double>(std::stof(first)) +
                                             static_cast<double>(row - 7) * static_cast<double>(0.3f));
          const double expectedLnX =
              (std::log(static_cast<double>(A)) + std::lgamma(a + 1)) / a + (t.code == 17 ? std::log(2.0) : 0.0);
          EXPECT_NEAR(lg * std::log(10.0), expectedLnX, 1e-6 + 1e-15 * std::fabs(expectedLnX)) << rows[row];
        }
      }
    }
  }
}

}  // namespace
