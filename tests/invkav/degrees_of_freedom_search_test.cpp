#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "invkav/answer_text.h"
#include "invkav/degrees_of_freedom_dialogues.h"
#include "invkav/student_section.h"
#include "numlib/chi_square_cdf.h"
#include "numlib/normal_cdf.h"
#include "numlib/student_cdf.h"
#include "solvers/chi_square_nu_search.h"
#include "solvers/student_nu_search.h"
#include "solvers/true_cdfs.h"

namespace invkav {
namespace {

using solvers::DegreesOfFreedomResult;
using solvers::kDegreesOfFreedomEvaluationBound;
using solvers::searchChiSquareNu;
using solvers::searchStudentNu;

// The line a result without a value gives, as each section names its search.
std::string chiSquareLine(const DegreesOfFreedomResult& r) {
  return degreesOfFreedomLine(r, degreesOfFreedomFacts(r), "F(x/Nu)");
}
std::string studentLine(const DegreesOfFreedomResult& r, float t) {
  return degreesOfFreedomLine(r, studentNuFacts(r, t), "F(t/Nu)");
}

// A search whose work stays within the evaluation bound, a restart included.
constexpr long kWorkBound = 2 * kDegreesOfFreedomEvaluationBound + 2;

// A found value as the screen shows it, and the check value through "#.####".
struct FoundCase {
  float A;
  float variable;  // x, t or y
  const char* value;
  const char* check;
};

// The searches' answers with their true digits, as the screen shows them, and the check
// values. The roots (mpmath 1.3, 50 digits, at the single-precision values of A and of the
// variable): chi-square .99981466229, 5.6508608079, 18.839640535; Student 5.0005401653,
// 1.7673458413, .50715944988 (for t = 1 and t = −1 alike). The tolerance 0.001 of the
// search alone gave .9996232, 5.650393, 18.83947, 5.000365, 1.766987, .5062678 and .5062692.
TEST(ChiSquareNuSearch, StatedSolutionsAndCheckValues) {
  const FoundCase cases[] = {
      {0.95f, 3.841f, ".9998147", "0.9500"},
      {0.5f, 5.0f, "5.650861", "0.5000"},
      {0.05f, 10.0f, "18.83964", "0.0500"},
  };
  for (const FoundCase& c : cases) {
    SCOPED_TRACE(c.value);
    const DegreesOfFreedomResult r = searchChiSquareNu(c.A, c.variable);
    ASSERT_TRUE(r.value().has_value()) << chiSquareLine(r);
    const ShownAnswer Nu = shownAnswer(r.root);
    EXPECT_EQ(Nu.text, std::string(" ") + c.value + " ");
    EXPECT_EQ(dialogue::formatPicture("#.####", solvers::trueChiSquareCdf(c.variable, Nu.value)), c.check);
  }
}

TEST(StudentNuSearch, StatedSolutionsAndCheckValues) {
  const FoundCase cases[] = {
      {0.95f, 2.015f, "5.00054", "0.9500"},
      {0.9f, 2.0f, "1.767346", "0.9000"},
      {0.7f, 1.0f, ".5071594", "0.7000"},
      {0.3f, -1.0f, ".5071594", "0.3000"},
  };
  for (const FoundCase& c : cases) {
    SCOPED_TRACE(c.value);
    const DegreesOfFreedomResult r = searchStudentNu(c.A, c.variable);
    ASSERT_TRUE(r.value().has_value()) << studentLine(r, c.variable);
    const ShownAnswer Nu = shownAnswer(r.root);
    EXPECT_EQ(Nu.text, std::string(" ") + c.value + " ");
    EXPECT_EQ(dialogue::formatPicture("#.####", solvers::trueStudentCdf(c.variable, Nu.value)), c.check);
  }
}

// The root lies between the two floats the search ends with, and the screen's digits are
// true of it.
void expectRootBetweenFloats(const DegreesOfFreedomResult& r, double root) {
  ASSERT_TRUE(r.value().has_value());
  EXPECT_LE(r.root.below, root * (1 + 1e-12));
  EXPECT_GE(r.root.above, root * (1 - 1e-12));
  const std::string text = shownAnswer(r.root).text;
  const double shown = std::stod(text);
  const std::size_t e = text.find('E');
  const std::string mantissa = text.substr(0, e);
  const int decimals = static_cast<int>(mantissa.size() - mantissa.find('.') - 2);
  const double unit = std::pow(10.0, (e == std::string::npos ? 0 : std::stoi(text.substr(e + 1))) - decimals);
  EXPECT_LE(std::fabs(shown - root), 0.5 * unit) << text;
}

// Roots below the start of the walk: the search starts again from 0 and still finds
// them. The roots: mpmath 1.3 (50 digits, bisection on gammainc(Nu/2, 0, x/2) − A and on
// the Student function from betainc, at the single-precision values). Those below the
// search's last step, .002, are found too, to their digits.
struct RootBelowStartCase {
  float A;
  float variable;
  double root;
};

TEST(ChiSquareNuSearch, RootBelowTheStartIsFoundFromZero) {
  const RootBelowStartCase cases[] = {
      {0.9f, 0.1f, 0.084291536683283},
      {0.99f, 1.0f, 0.035406475303948},
      {0.5f, 1e-30f, 0.020032668448128},
      {0.999f, 0.1f, 0.00081069809501},
  };
  for (const RootBelowStartCase& c : cases) {
    SCOPED_TRACE(c.root);
    const DegreesOfFreedomResult r = searchChiSquareNu(c.A, c.variable);
    expectRootBetweenFloats(r, c.root);
    EXPECT_LE(r.evaluations, kWorkBound);
  }
}

TEST(StudentNuSearch, RootBelowTheStartIsFoundFromZero) {
  const RootBelowStartCase cases[] = {
      {0.55f, 1.0f, 0.047734388339177},
      {0.45f, -1.0f, 0.047734388339177},
      {0.5001f, 1.0f, 0.000034294407898180},
  };
  for (const RootBelowStartCase& c : cases) {
    SCOPED_TRACE(c.A);
    expectRootBetweenFloats(searchStudentNu(c.A, c.variable), c.root);
  }
}

// Close to its limit Φ(t) the function tells large Nu apart only in its seventh and later
// digits: A = .975, t = 1.96 lies 2.1E−6 below Φ(1.96), and the root is 66552.680289
// (mpmath); the single-precision X of studentCdf gave 66253.08. The floats are 0.0078 apart
// there, and the answer is the one just below the root.
TEST(StudentNuSearch, ALargeRootKeepsItsDigits) {
  const DegreesOfFreedomResult r = searchStudentNu(0.975f, 1.96f);
  ASSERT_TRUE(r.value().has_value()) << studentLine(r, 1.96f);
  EXPECT_EQ(dialogue::freeFormatText(*r.value()), "66552.68");
  EXPECT_LE(*r.value(), 66552.680289349636);
  EXPECT_GT(std::nextafter(*r.value(), INFINITY), 66552.680289349636);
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
    EXPECT_FALSE(r.value().has_value());
    EXPECT_EQ(studentLine(r, c.t), c.reason);
    EXPECT_EQ(r.evaluations, 0);
  }
}

TEST(StudentNuSearch, LevelNextToPhiOfTGivesNoStartEstimate) {
  // The first level above Φ(−2): its normal fractile is −2 itself, so |z| = |t| and the
  // start estimate has a zero denominator.
  float A = static_cast<float>(numlib::normalCdf(-2.0f));
  while (!(A > numlib::normalCdf(-2.0f))) A = std::nextafter(A, 1.0f);
  const DegreesOfFreedomResult r = searchStudentNu(A, -2.0f);
  EXPECT_FALSE(r.value().has_value());
  EXPECT_EQ(studentLine(r, -2.0f), "No se encontró solución: A está demasiado cerca de Φ(t).");
}

// A value of the variable far beyond the body: F(x/Nu) = .5 at Nu = x + 2/3 nearly, and
// 1E+30 + 2/3 is 1E+30 to seven digits.
TEST(ChiSquareNuSearch, LargeValueOfTheVariable) {
  const DegreesOfFreedomResult r = searchChiSquareNu(0.5f, 1e30f);
  ASSERT_TRUE(r.value().has_value()) << chiSquareLine(r);
  EXPECT_EQ(shownAnswer(r.root).text, " 1E+30 ");
}

// Every search ends, within the evaluation bound, with a value or a line; a value is a
// positive finite number.
TEST(DegreesOfFreedomSearches, AwkwardInputsAllEndWithAValueOrALine) {
  const float levels[] = {1e-38f, 1e-20f, 6e-16f, 1e-7f, 0.05f, 0.5f, 0.9999999f, 0.99999994f};
  const float variables[] = {1e-38f, 1e-30f, 1e-7f, 0.1f, 1.0f, 1e7f, 1e30f, 3.4e38f};
  auto check = [](const DegreesOfFreedomResult& r) {
    const std::string line = chiSquareLine(r);
    if (r.value()) {
      EXPECT_TRUE(std::isfinite(*r.value()) && *r.value() > 0) << *r.value();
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
