// Every number the calculator prints for the quantiles in the tails is true to its printed
// digits: the normal family's z and x columns, the chi-square and Student fractile tables,
// the Poisson mean and the Student degrees of freedom, over a spread of levels in both
// tails and of degrees of freedom, against mpmath fractiles at the single-precision inputs
// (numlib/tail_fractile_references.h). A printed number p of a value whose reference is r is
// true when |p − r| is at most half a unit of p's last digit plus the resolution of the
// search that found it (its final step, or the spacing of floats where that is wider): the
// search gives the lower end of the step that holds the fractile, and the printed digits
// round that end. A row without a value must say so, and only where the library has none.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "calculator_script.h"
#include "numlib/quantile_check.h"
#include "numlib/stated_digits.h"
#include "numlib/tail_fractile_references.h"

namespace invkav {
namespace {

using invkav_test::SectionRun;
using numlib_test::floatSpacing;
using numlib_test::searchResolution;

// The printed number without its blanks and a picture's overflow mark.
std::string numberText(const std::string& cell) {
  std::string text;
  for (char c : cell) {
    if (c != ' ' && c != '%') text += c;
  }
  return text;
}

::testing::AssertionResult trueToItsDigits(const std::string& cell, double reference, double searchResolution) {
  const std::string text = numberText(cell);
  if (text.empty()) return ::testing::AssertionFailure() << "no number in \"" << cell << "\"";
  const double printed = std::stod(text);
  const double allowed = numlib_test::halfUnitOfLastDigit(text) + searchResolution + 1e-12 * std::fabs(reference);
  if (std::fabs(printed - reference) <= allowed) return ::testing::AssertionSuccess();
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, "printed %s, reference %.12g, off by %.3g (allowed %.3g)", text.c_str(),
                reference, std::fabs(printed - reference), allowed);
  return ::testing::AssertionFailure() << buffer;
}

// The first row of a one-row table: two rows below the column headings.
std::string tableRow(const SectionRun& r) {
  const std::vector<std::string> rows = r.rows();
  for (std::size_t i = 0; i + 2 < rows.size(); ++i) {
    if (rows[i].rfind("  A ", 0) == 0) return rows[i + 2];
  }
  return "";
}

// The row of a one-row table for the level `typed`, after the typed parameters.
std::string oneRowTable(int code, const std::string& key, std::vector<std::string> typed, const std::string& A) {
  SectionRun r(code);
  typed.insert(typed.end(), {A, "0", "1"});
  r.key(key).lines(typed);
  r.run();
  return tableRow(r);
}

// The line of a solution that starts with `prefix`, or "".
std::string solutionLine(int code, const std::vector<std::string>& typed, const std::string& prefix) {
  SectionRun r(code);
  r.key("2").lines(typed);
  r.run();
  for (const std::string& row : r.rows()) {
    if (row.rfind(prefix, 0) == 0) return row.substr(prefix.size());
  }
  return "";
}

TEST(PrintedTailDigits, StandardNormalTable) {
  for (const tail_references::Level& c : tail_references::kNormal) {
    const std::string row = oneRowTable(6, "2", {}, c.typed);
    ASSERT_GT(row.size(), 20u) << c.typed << ": " << row;
    EXPECT_TRUE(trueToItsDigits(row.substr(20), c.fractile, 0x1p-20)) << c.typed;
  }
}

// x = µ + σ·z (µ = 100, σ = 15, through "####.###") and x = exp(µ* + σ*·z) (µ* = 0, σ* = 1),
// the resolution of z carried through.
TEST(PrintedTailDigits, NormalAndLogNormalTables) {
  for (const tail_references::Level& c : tail_references::kNormal) {
    const std::string normal = oneRowTable(7, "2", {"100", "15"}, c.typed);
    ASSERT_GT(normal.size(), 33u) << c.typed << ": " << normal;
    EXPECT_TRUE(trueToItsDigits(normal.substr(20, 13), c.fractile, 0x1p-20)) << c.typed;
    EXPECT_TRUE(trueToItsDigits(normal.substr(33), 100.0 + 15.0 * c.fractile, 15.0 * 0x1p-20)) << c.typed;
    const std::string logNormal = oneRowTable(8, "2", {"0", "1"}, c.typed);
    ASSERT_GT(logNormal.size(), 33u) << c.typed << ": " << logNormal;
    const double x = std::exp(c.fractile);
    EXPECT_TRUE(trueToItsDigits(logNormal.substr(33), x, x * 0x1p-20 + 2.0 * floatSpacing(x))) << c.typed;
  }
}

// Free format up to 100 degrees of freedom, three decimals above, and the fractiles below
// the single range from their logarithms (left out of the grid).
TEST(PrintedTailDigits, ChiSquareTable) {
  for (const tail_references::Degrees& c : tail_references::kChiSquare) {
    if (c.fractile < FLT_MIN) continue;
    const std::string row = oneRowTable(17, "3", {c.typedNu}, c.typedA);
    ASSERT_GT(row.size(), 20u) << c.typedNu << " " << c.typedA << ": " << row;
    EXPECT_TRUE(trueToItsDigits(row.substr(20), c.fractile, searchResolution(c.fractile, 1e-5)))
        << c.typedNu << " " << c.typedA;
  }
}

// The rows without a value: where the fractile lies beyond the floats, or for a level
// below 1E−7 whose fractile lies at t² ≤ Nu, where the library's central form keeps only
// an absolute accuracy.
TEST(PrintedTailDigits, StudentTable) {
  int withoutValue = 0;
  for (const tail_references::Degrees& c : tail_references::kStudent) {
    SectionRun r(18);
    r.key("3").lines({c.typedNu, c.typedA, "0", "1"});
    r.run();
    const std::string row = tableRow(r);
    if (row.rfind("No hay valor para el área", 0) == 0) {
      const bool beyondFloats = std::fabs(c.fractile) > FLT_MAX;
      const bool central = c.A < 1e-7f && c.fractile * c.fractile <= c.Nu;
      EXPECT_TRUE(beyondFloats || central) << c.typedNu << " " << c.typedA << ": " << row;
      ++withoutValue;
      continue;
    }
    ASSERT_GT(row.size(), 20u) << c.typedNu << " " << c.typedA << ": " << row;
    EXPECT_TRUE(trueToItsDigits(row.substr(20), c.fractile, searchResolution(c.fractile, 1e-5)))
        << c.typedNu << " " << c.typedA;
  }
  EXPECT_EQ(withoutValue, 4);
}

// m = half the chi-square fractile of the upper tail A with 2r + 2 degrees of freedom.
TEST(PrintedTailDigits, PoissonMean) {
  for (const tail_references::Degrees& c : tail_references::kChiSquareUpper) {
    const int r = static_cast<int>(c.Nu) / 2 - 1;
    const double m = c.fractile / 2.0;
    const std::string line = solutionLine(5, {c.typedA, std::to_string(r)}, "La solución es m = ");
    EXPECT_TRUE(trueToItsDigits(line, m, searchResolution(m, 5e-6))) << "r = " << r << ", A = " << c.typedA;
  }
}

// The search for Nu stops below the root by less than 0.002.
TEST(PrintedTailDigits, StudentDegreesOfFreedom) {
  for (const tail_references::DegreesOfT& c : tail_references::kStudentNu) {
    const std::string line = solutionLine(18, {c.typedA, c.typedT}, "La solución es Nu = ");
    EXPECT_TRUE(trueToItsDigits(line, c.Nu, searchResolution(c.Nu, 0.002))) << "A = " << c.typedA << ", t = " << c.typedT;
  }
}

}  // namespace
}  // namespace invkav
