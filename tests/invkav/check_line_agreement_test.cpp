#include "solvers/check_line_agreement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calculator_script.h"
#include "dialogue/free_format.h"
#include "invkav/degrees_of_freedom_dialogues.h"
#include "solvers/chi_square_nu_search.h"
#include "solvers/degrees_of_freedom_search.h"
#include "solvers/gamma_shape_search.h"
#include "solvers/student_nu_search.h"

namespace invkav {
namespace {

using solvers::DegreesOfFreedomResult;
using solvers::findGammaShape;
using solvers::searchChiSquareNu;
using solvers::searchFromEstimate;
using solvers::searchStudentNu;
using solvers::SingleAnswer;
using solvers::singleAnswer;

using invkav_test::SectionScript;

constexpr int kGamma = 9;
constexpr int kWeibull = 10;
constexpr int kGumbelMinimum = 11;
constexpr int kPareto = 13;
constexpr int kChiSquare = 17;
constexpr int kStudent = 18;

// What a result screen shows: the solution and the value of its check line, or the two
// lines that no single-precision value gives A.
struct Screen {
  std::optional<double> value;
  std::optional<double> check;
  std::string noValue;
  std::string between;
};

Screen readScreen(const std::vector<std::string>& rows) {
  Screen s;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& row = rows[i];
    if (row.rfind("La solución es ", 0) == 0) s.value = std::stod(row.substr(row.find("= ") + 2));
    if (row.rfind("es decir ", 0) == 0) s.check = std::stod(row.substr(row.rfind(' ') + 1));
    if (row.rfind("No se puede dar ", 0) == 0) {
      s.noValue = row;
      if (i + 1 < rows.size()) s.between = rows[i + 1];
    }
  }
  return s;
}

Screen run(int code, char key, const std::vector<std::string>& lines) {
  return readScreen(SectionScript(code, key, lines).rows());
}

// The searches whose answer lay so far below a small root that the check line contradicted
// A (the screen showed the value and check in `before`). The roots are mpmath 1.3's (30
// digits, findroot on gammainc(Nu/2, 0, x/2, regularized) − A, on 1 − betainc(Nu/2, 1/2,
// 0, Nu/(Nu + t²), regularized)/2 − A and on gammainc(r, 0, L·x, regularized) − A); scipy's
// brentq on chi2/t/gammainc gives the same digits. The answer now lies below the root and
// its check line shows A within two units of the last decimal.
TEST(CheckLineAgreement, SmallSearchAnswersAreRefinedUntilTheCheckLineShowsA) {
  struct Case {
    int code;
    char key;
    std::vector<std::string> lines;
    double root;
    const char* before;
  };
  const Case cases[] = {
      {kChiSquare, '2', {".99", ".001"}, 0.002861158225, "Nu = 1.515092E-03, check 0.9947"},
      {kChiSquare, '2', {".9", ".1"}, 0.08429151528, "Nu = 8.281834E-02, check 0.9017"},
      {kChiSquare, '2', {".5", "1E-30"}, 0.02003266845, "Nu = 1.953125E-02, check 0.5088"},
      {kStudent, '2', {".6", "1E30"}, 0.003070966452, "Nu = 2.789403E-03, check 0.5918"},
      {kStudent, '2', {".6", "100"}, 0.03183627372, "Nu = 3.068381E-02, check 0.5970"},
      {kStudent, '2', {".8", "1E5"}, 0.06774530883, "Nu = 6.645931E-02, check 0.7966"},
      {kGamma, '3', {".7", ".1", "1"}, 0.1831958823, "R = .1817855, check 0.7020"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.lines[0] << " " << c.lines[1] << " was " << c.before);
    const Screen s = run(c.code, c.key, c.lines);
    ASSERT_TRUE(s.value && s.check) << s.noValue;
    EXPECT_NEAR(*s.check, std::stod(c.lines[0]), 0.0002 + 1e-9);
    // Below the root (the seven printed digits may round up to it), by what two units of
    // the check line allow at these slopes: under 1 %.
    EXPECT_LE(*s.value, c.root * (1 + 1e-6));
    EXPECT_GT(*s.value, c.root * 0.99);
  }
}

// The extra halvings cost at most about one evaluation per bit of the answer.
TEST(CheckLineAgreement, RefinementKeepsTheWorkBounded) {
  EXPECT_LT(searchChiSquareNu(0.99f, 0.001f).evaluations, 300);
  EXPECT_LT(searchChiSquareNu(0.5f, 1e-30f).evaluations, 300);
  EXPECT_LT(searchStudentNu(0.6f, 1e30f).evaluations, 300);
  EXPECT_LT(findGammaShape(0.7f, 0.1f, 1.0f).evaluations, 300);
}

// A function that jumps over A between two neighbouring floats: F is 0.9 below Nu = .5 and
// 0.1 from .5 on. No Nu gives A = .5; the search ends at the float just below the jump.
double jumpAtOneHalf(float Nu) { return Nu < 0.5f ? 0.9 : 0.1; }
double jumpNearlyToA(float Nu) { return Nu < 0.5f ? 0.9 : 0.4999; }

TEST(CheckLineAgreement, DegreesOfFreedomWithoutASingleValueSaySo) {
  const DegreesOfFreedomResult r = searchFromEstimate(jumpAtOneHalf, 0.5f, 0.25f, 1.0f, numlib::Trend::Falling);
  ASSERT_TRUE(r.value().has_value());
  EXPECT_EQ(*r.value(), std::nextafter(0.5f, 0.0f));
  EXPECT_TRUE(r.betweenFloats());
  EXPECT_EQ(degreesOfFreedomLines(r, degreesOfFreedomFacts(r), 1.0f, "F(x/Nu)", nullptr),
            (ResultLines{"No se puede dar Nu: ningún valor de simple precisión da F(x/Nu) = A.",
                         "La raíz está entre los valores vecinos Nu = .49999997 y Nu = .5."}));

  // Where the float above the jump shows A on the check line, it is the answer.
  const DegreesOfFreedomResult above = searchFromEstimate(jumpNearlyToA, 0.5f, 0.25f, 1.0f, numlib::Trend::Falling);
  ASSERT_TRUE(above.value().has_value());
  EXPECT_EQ(*above.value(), 0.5f);
  EXPECT_FALSE(above.betweenFloats());
}

TEST(CheckLineAgreement, SingleAnswerOfAFormula) {
  const float one = 1.0f;
  const float next = std::nextafter(one, 2.0f);
  const float prev = std::nextafter(one, 0.0f);
  // A check line that agrees keeps the value to its last bit, even off by two units.
  const SingleAnswer kept = singleAnswer(
      one, [](float) { return 0.50019; }, 0.5f);
  EXPECT_EQ(kept.value, one);
  EXPECT_FALSE(kept.betweenFloats);
  // A neighbour that agrees is taken.
  const SingleAnswer up = singleAnswer(
      one, [](float v) { return v > 1.0f ? 0.5001 : 0.9; }, 0.5f);
  EXPECT_EQ(up.value, next);
  const SingleAnswer down = singleAnswer(
      one, [](float v) { return v < 1.0f ? 0.4999 : 0.1; }, 0.5f);
  EXPECT_EQ(down.value, prev);
  // F jumps over A a few floats above: the pair around the jump.
  const float jump = std::nextafter(std::nextafter(next, 2.0f), 2.0f);
  const SingleAnswer between = singleAnswer(
      one, [jump](float v) { return v < jump ? 0.9 - (v - 1.0f) : 0.1; }, 0.5f);
  EXPECT_TRUE(between.betweenFloats);
  EXPECT_EQ(between.value, std::nextafter(jump, 0.0f));
  EXPECT_EQ(between.above, jump);
}

// The closed forms whose float lies on the far side of a jump of F over A: the exact roots
// (mpmath, 40 digits) Θ = x − ß·ln(ln 2) for the Gumbel minimum (ß the float of the typed
// value), ß = x·(ln 2)^(−1/w) for Weibull and Θ = x·(1/2)^(1/b) for Pareto each lie between
// two neighbouring floats at which the check line shows, for Θ = 1000 and 1000.00006,
// 0.6321 and 0.4191. Before, the screen showed the float of the formula with that check.
TEST(CheckLineAgreement, ClosedFormsWithoutASingleValueSaySo) {
  struct Case {
    int code;
    std::vector<std::string> lines;
    const char* noValue;
    const char* between;
    double root;
  };
  const Case cases[] = {
      {kGumbelMinimum,
       {".5", "1000", ".0001"},
       "No se puede dar Θ: ningún valor de simple precisión da F(x/Θ,ß) = A.",
       "La raíz está entre los valores vecinos Θ = 1000 y Θ = 1000.00006.",
       1000.0000366512911323},
      {kGumbelMinimum,
       {".5", "1", "1E-30"},
       "No se puede dar Θ: ningún valor de simple precisión da F(x/Θ,ß) = A.",
       "La raíz está entre los valores vecinos Θ = 1 y Θ = 1.0000001.",
       1.0 + 3.66512922e-31},
      {kWeibull,
       {".5", "1", "1E7"},
       "No se puede dar ß: ningún valor de simple precisión da F(x/w,ß) = A.",
       "La raíz está entre los valores vecinos ß = 1 y ß = 1.0000001.",
       1.0000000366512927298},
      {kPareto,
       {".5", "1", "1E7"},
       "No se puede dar Θ: ningún valor de simple precisión da F(x/Θ,b) = A.",
       "La raíz está entre los valores vecinos Θ = .9999999 y Θ = .99999994.",
       0.99999993068528434627},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.lines[1] << " " << c.lines[2]);
    const Screen s = run(c.code, '2', c.lines);
    EXPECT_FALSE(s.value.has_value());
    EXPECT_EQ(s.noValue, c.noValue);
    EXPECT_EQ(s.between, c.between);
    // The exact root lies between the two floats named.
    const std::string& b = s.between;
    const double low = std::stof(b.substr(b.find("= ") + 2));
    const double high = std::stof(b.substr(b.rfind("= ") + 2));
    EXPECT_EQ(static_cast<float>(high), std::nextafter(static_cast<float>(low), 2e3f));
    if (c.root != 1.0) {  // 1 + 3.7E-31 is 1 in double
      EXPECT_LT(low, c.root);
      EXPECT_GT(high, c.root);
    }
  }
}

// Every solution a screen prints for a small answer (below 1 for the searches, whose
// ordinary answers keep their check line a few units above A) has a check line that agrees
// with A within two units of its last decimal; otherwise the screen says that no single
// value gives A. Screens without a solution (no root in range, below the resolution) say
// why.
void expectAgreementOrNoValue(int code, char key, const std::vector<std::string>& lines, double below = 1.0) {
  SCOPED_TRACE(testing::Message() << code << " " << key << " " << lines[0] << " " << lines[1] << " "
                                  << (lines.size() > 2 ? lines[2] : ""));
  const Screen s = run(code, key, lines);
  if (s.value && s.check && *s.value < below) {
    EXPECT_NEAR(*s.check, std::stod(lines[0]), 0.0002 + 1e-9);
  } else if (!s.noValue.empty() && s.noValue.find("ningún valor de simple precisión") != std::string::npos) {
    EXPECT_EQ(s.between.rfind("La raíz está entre los valores vecinos ", 0), 0u) << s.between;
  }
}

TEST(CheckLineAgreement, SmallSearchAnswersAgreeWithA) {
  const char* levels[] = {".01", ".1", ".3", ".5", ".7", ".9", ".99", ".999"};
  for (const char* A : levels) {
    for (const char* x : {"1E-30", "1E-10", "1E-4", ".001", ".01", ".1", ".3"}) {
      expectAgreementOrNoValue(kChiSquare, '2', {A, x});
      expectAgreementOrNoValue(kGamma, '3', {A, x, "1"});
    }
  }
  for (const char* A : {".51", ".55", ".6", ".7", ".8", ".9", ".99"}) {
    for (const char* t : {"1E30", "1E10", "1E5", "100", "10", "3"}) expectAgreementOrNoValue(kStudent, '2', {A, t});
  }
}

// The closed forms are weighed whatever the size of their answer.
constexpr double kAnySize = std::numeric_limits<double>::infinity();

TEST(CheckLineAgreement, ClosedFormAnswersAgreeWithA) {
  for (const char* A : {".01", ".3", ".5", ".9", ".99"}) {
    for (const char* scale : {"1E-30", "1E-8", ".0001"}) {
      for (const char* x : {"1", "1000", "-7"}) {
        expectAgreementOrNoValue(kGumbelMinimum, '2', {A, x, scale}, kAnySize);
      }
    }
    for (const char* w : {"1E5", "1E7", "1E9"}) {
      expectAgreementOrNoValue(kWeibull, '2', {A, "1", w}, kAnySize);
      expectAgreementOrNoValue(kPareto, '2', {A, "3", w}, kAnySize);
    }
    // The other parameters in closed form: Gumbel ß, Weibull w and Pareto b.
    for (const char* theta : {"1.0001", "1000"}) {
      expectAgreementOrNoValue(kGumbelMinimum, '3', {A, "1", theta}, kAnySize);
    }
    expectAgreementOrNoValue(kWeibull, '3', {A, ".9999", "1"}, kAnySize);
    expectAgreementOrNoValue(kPareto, '3', {A, "1", ".9999999"}, kAnySize);
  }
}

}  // namespace
}  // namespace invkav
