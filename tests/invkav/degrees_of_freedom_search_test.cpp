#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "invkav/chi_square_nu_search.h"
#include "invkav/student_nu_search.h"
#include "numlib/chi_square_cdf.h"
#include "numlib/normal_cdf.h"
#include "numlib/student_cdf.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"

namespace invkav {
namespace {

// The line a result without a value gives, as each section names its search.
std::string chiSquareLine(const DegreesOfFreedomResult& r) { return outcomeLine(r, "Nu", "F(x/Nu)"); }
std::string studentLine(const DegreesOfFreedomResult& r) { return outcomeLine(r, "Nu", "F(t/Nu)"); }

// A search whose work stays within the evaluation bound, a restart included.
constexpr long kWorkBound = 2 * kDegreesOfFreedomEvaluationBound + 2;

// A found value as the screen shows it, and the check value through "#.####".
struct FoundCase {
  float A;
  float variable;  // x, t or y
  const char* value;
  const char* check;
};

TEST(ChiSquareNuSearch, StatedSolutionsAndCheckValues) {
  const FoundCase cases[] = {
      {0.95f, 3.841f, ".9996232", "0.9500"},
      {0.5f, 5.0f, "5.650393", "0.5001"},
      // 18.83947 while the normal fractile of 0.05 that places the start lay above the
      // fractile (the rounded square in Φ); the root is 18.839641 (mpmath), and both lie
      // within the search's 0.002 below it.
      {0.05f, 10.0f, "18.83948", "0.0500"},
  };
  for (const FoundCase& c : cases) {
    SCOPED_TRACE(c.value);
    const DegreesOfFreedomResult r = searchChiSquareNu(c.A, c.variable);
    ASSERT_TRUE(r.value.has_value()) << chiSquareLine(r);
    EXPECT_EQ(dialogue::freeFormatText(*r.value), c.value);
    const double F = numlib::chiSquareCdf(c.variable, *r.value);
    EXPECT_EQ(dialogue::formatPicture("#.####", F), c.check);
    // The answer lies just below the root and F falls with Nu: F is A or above it.
    EXPECT_GE(F, c.A);
  }
}

TEST(StudentNuSearch, StatedSolutionsAndCheckValues) {
  const FoundCase cases[] = {
      {0.95f, 2.015f, "5.000365", "0.9500"},
      {0.9f, 2.0f, "1.766987", "0.9000"},
      {0.7f, 1.0f, ".5062678", "0.6999"},
      {0.3f, -1.0f, ".5062692", "0.3001"},
  };
  for (const FoundCase& c : cases) {
    SCOPED_TRACE(c.value);
    const DegreesOfFreedomResult r = searchStudentNu(c.A, c.variable);
    ASSERT_TRUE(r.value.has_value()) << studentLine(r);
    EXPECT_EQ(dialogue::freeFormatText(*r.value), c.value);
    const double F = numlib::studentCdf(c.variable, *r.value);
    EXPECT_EQ(dialogue::formatPicture("#.####", F), c.check);
    // Rising for t > 0 (check at or below A), falling for t < 0 (at or above A).
    if (c.variable > 0) {
      EXPECT_LE(F, c.A);
    } else {
      EXPECT_GE(F, c.A);
    }
  }
}

// Roots below the start of the walk: the search starts again from 0 and still finds
// them. The roots were computed with scipy 1.10 (Debian's python3-scipy), brentq on
// stats.chi2.cdf(x, Nu) − A and stats.t.cdf(t, Nu) − A with xtol 1e-12. The answer
// lies below the root by less than the last step tried (under 0.002).
struct RootBelowStartCase {
  float A;
  float variable;
  double root;
};

TEST(ChiSquareNuSearch, RootBelowTheStartIsFoundFromZero) {
  const RootBelowStartCase cases[] = {
      {0.9f, 0.1f, 0.0842915152798168},
      {0.99f, 1.0f, 0.03540650877415428},
      {0.5f, 1e-30f, 0.02003266844727479},
  };
  for (const RootBelowStartCase& c : cases) {
    SCOPED_TRACE(c.root);
    const DegreesOfFreedomResult r = searchChiSquareNu(c.A, c.variable);
    ASSERT_TRUE(r.value.has_value()) << chiSquareLine(r);
    EXPECT_LE(*r.value, c.root);
    EXPECT_LT(c.root - *r.value, 0.002);
    EXPECT_GE(numlib::chiSquareCdf(c.variable, *r.value), c.A);
    EXPECT_LE(r.evaluations, kWorkBound);
  }
}

TEST(StudentNuSearch, RootBelowTheStartIsFoundFromZero) {
  const RootBelowStartCase cases[] = {
      {0.55f, 1.0f, 0.047734372764896386},
      {0.45f, -1.0f, 0.04773437276489648},
  };
  for (const RootBelowStartCase& c : cases) {
    SCOPED_TRACE(c.A);
    const DegreesOfFreedomResult r = searchStudentNu(c.A, c.variable);
    ASSERT_TRUE(r.value.has_value()) << studentLine(r);
    EXPECT_LE(*r.value, c.root);
    EXPECT_LT(c.root - *r.value, 0.002);
  }
}

// Close to its limit Φ(t) the function tells large Nu apart only in its seventh and later
// digits: A = .975, t = 1.96 lies 2.1E−6 below Φ(1.96), and the root is 66552.680289
// (mpmath); the single-precision X of studentCdf gave 66253.08. The floats are 0.0078 apart
// there, and the answer is the one just below the root.
TEST(StudentNuSearch, ALargeRootKeepsItsDigits) {
  const DegreesOfFreedomResult r = searchStudentNu(0.975f, 1.96f);
  ASSERT_TRUE(r.value.has_value()) << studentLine(r);
  EXPECT_EQ(dialogue::freeFormatText(*r.value), "66552.68");
  EXPECT_LE(*r.value, 66552.680289349636);
  EXPECT_GT(std::nextafter(*r.value, INFINITY), 66552.680289349636);
}

TEST(DegreesOfFreedomSearches, RootBetweenZeroAndTheResolutionIsReported) {
  // Roots 0.00081 (scipy, as above) and 3.4E-05: both below the last step the search tries.
  const std::string expected = "No se puede dar Nu: es menor que .002, la precisión de la búsqueda.";
  const DegreesOfFreedomResult chi = searchChiSquareNu(0.999f, 0.1f);
  EXPECT_FALSE(chi.value.has_value());
  EXPECT_EQ(chiSquareLine(chi), expected);
  const DegreesOfFreedomResult student = searchStudentNu(0.5001f, 1.0f);
  EXPECT_FALSE(student.value.has_value());
  EXPECT_EQ(studentLine(student), expected);
}

struct NoSolutionCase {
  float A;
  float t;
  const char* reason;
};

TEST(StudentNuSearch, LevelsTheDistributionFunctionNeverTakes) {
  const NoSolutionCase cases[] = {
      {0.7f, 0.0f, "No hay solución: F(0/Nu) = .5 para todo Nu."},
      {0.5f, 0.0f, "No hay solución única: F(0/Nu) = .5 para todo Nu."},
      // F(1/Nu) rises from .5 to Φ(1): neither below .5 nor above Φ(1) is reached.
      {0.3f, 1.0f, "No hay solución: F(t/Nu) está siempre entre .5 y Φ(t) = .8413448."},
      {0.9f, 1.0f, "No hay solución: F(t/Nu) está siempre entre .5 y Φ(t) = .8413448."},
      {0.5f, 2.0f, "No hay solución: F(t/Nu) está siempre entre .5 y Φ(t) = .9772499."},
      {0.1f, -1.0f, "No hay solución: F(t/Nu) está siempre entre Φ(t) = .1586553 y .5."},
      {0.7f, -1.0f, "No hay solución: F(t/Nu) está siempre entre Φ(t) = .1586553 y .5."},
  };
  for (const NoSolutionCase& c : cases) {
    SCOPED_TRACE(c.reason);
    const DegreesOfFreedomResult r = searchStudentNu(c.A, c.t);
    EXPECT_FALSE(r.value.has_value());
    EXPECT_EQ(studentLine(r), c.reason);
    EXPECT_EQ(r.evaluations, 0);
  }
}

TEST(StudentNuSearch, LevelNextToPhiOfTGivesNoStartEstimate) {
  // The first level above Φ(−2): its normal fractile is −2 itself, so |z| = |t| and the
  // start estimate has a zero denominator.
  float A = static_cast<float>(numlib::normalCdf(-2.0f));
  while (!(A > numlib::normalCdf(-2.0f))) A = std::nextafter(A, 1.0f);
  const DegreesOfFreedomResult r = searchStudentNu(A, -2.0f);
  EXPECT_FALSE(r.value.has_value());
  EXPECT_EQ(studentLine(r), "No se encontró solución: A está demasiado cerca de Φ(t).");
}

TEST(ChiSquareNuSearch, UncomputableFunctionIsReported) {
  const DegreesOfFreedomResult r = searchChiSquareNu(0.5f, 1e30f);
  EXPECT_FALSE(r.value.has_value());
  EXPECT_EQ(chiSquareLine(r), "No se encontró solución: F(x/Nu) no se puede calcular con estos valores.");
}

// Every search ends, within the evaluation bound, with a value or a line; a value is a
// positive finite number.
TEST(DegreesOfFreedomSearches, AwkwardInputsAllEndWithAValueOrALine) {
  const float levels[] = {1e-38f, 1e-20f, 6e-16f, 1e-7f, 0.05f, 0.5f, 0.9999999f, 0.99999994f};
  const float variables[] = {1e-38f, 1e-30f, 1e-7f, 0.1f, 1.0f, 1e7f, 1e30f, 3.4e38f};
  auto check = [](const DegreesOfFreedomResult& r) {
    const std::string line = chiSquareLine(r);
    if (r.value) {
      EXPECT_TRUE(std::isfinite(*r.value) && *r.value > 0) << *r.value;
      EXPECT_EQ(r.outcome, numlib::SearchOutcome::Found);
      EXPECT_TRUE(line.empty());
    } else {
      EXPECT_EQ(line.rfind("No ", 0), 0u) << line;
    }
    EXPECT_LE(r.evaluations, kWorkBound);
  };
  for (float A : levels) {
    for (float v : variables) {
      SCOPED_TRACE(testing::Message() << "A = " << A << ", variable = " << v);
      check(searchChiSquareNu(A, v));
      check(searchStudentNu(A, v));
      check(searchStudentNu(A, -v));
    }
  }
}

}  // namespace
}  // namespace invkav
