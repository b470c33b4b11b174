// The questions asked the other way round and the textbook approximations, against mpmath.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalogue/distributions.h"
#include "probkav/approximation.h"
#include "probkav/inverse_question.h"
#include "probability_references.h"

namespace probkav {
namespace {

ChosenDistribution chosen(int code, const std::array<double, 3>& parameters) {
  return chooseDistribution(catalogue::byCode(code), parameters);
}

bool contains(const InverseAnswer& answer, const std::string& text) {
  for (const std::string& line : answer.lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(InverseQuestions, TailQuantilesOfTheContinuousCodesAgainstMpmath) {
  for (const QuantileCase& c : kQuantileCases) {
    const ChosenDistribution d = chosen(c.code, c.parameters);
    const double tol = c.code >= 20 ? 1e-9 : 1e-11;
    const InverseAnswer left = answerInverse(d, {.form = InverseForm::LeftQuantile, .probability = c.A});
    ASSERT_TRUE(left.found) << c.code << " " << c.A;
    EXPECT_LE(std::fabs(left.exact.a - c.xLower), tol * std::fabs(c.xLower)) << c.code << " " << c.A;
    const InverseAnswer right = answerInverse(d, {.form = InverseForm::RightQuantile, .probability = c.A});
    ASSERT_TRUE(right.found) << c.code << " " << c.A;
    EXPECT_LE(std::fabs(right.exact.a - c.xUpper), tol * std::fabs(c.xUpper)) << c.code << " " << c.A;
    EXPECT_EQ(right.question.form, Form::Right);
    // The graph's question: its bound with fewer digits, its probability printed as at the bound found.
    for (const InverseAnswer* answer : {&left, &right}) {
      EXPECT_EQ(probabilityText(answerOf(d, answer->question).probability),
                probabilityText(answerOf(d, answer->exact).probability))
          << c.code << " " << c.A;
      EXPECT_LE(std::fabs(answer->question.a - answer->exact.a), 5e-7 * std::fabs(answer->exact.a)) << c.code;
    }
  }
}

// The central 95% of the standard normal: ±1.959963984540054 (mpmath); the interval with one
// end given and the other solved for: P(0 ≤ Z ≤ b) = 0.4 at b = 1.2815515655446004, P(a ≤ Z ≤
// 0) = 0.4 at a = −1.2815515655446004; P(Z ≥ 2) = 0.02275 cannot hold 0.1.
TEST(InverseQuestions, CentralIntervalsAndIntervalsWithOneEndGiven) {
  const ChosenDistribution z = chosen(6, {0, 0, 0});
  const InverseAnswer centre = answerInverse(z, {.form = InverseForm::Central, .probability = 0.95});
  ASSERT_TRUE(centre.found);
  EXPECT_NEAR(centre.exact.a, -1.959963984540054, 1e-13);
  EXPECT_NEAR(centre.exact.b, 1.959963984540054, 1e-13);
  // Shown with the 7 digits at which P(−1.959964 ≤ Z ≤ 1.959964) = 0.9500000018 still prints so.
  EXPECT_EQ(centre.question.a, -1.959964);
  EXPECT_EQ(centre.question.b, 1.959964);
  EXPECT_TRUE(contains(centre, "P(-1.959964 ≤ X ≤ 1.959964) = 0.9500000")) << centre.lines.back();
  const InverseAnswer fromA = answerInverse(z, {.form = InverseForm::FromLower, .probability = 0.4, .given = 0});
  ASSERT_TRUE(fromA.found);
  EXPECT_NEAR(fromA.exact.b, 1.2815515655446004, 1e-13);
  const InverseAnswer fromB = answerInverse(z, {.form = InverseForm::FromUpper, .probability = 0.4, .given = 0});
  ASSERT_TRUE(fromB.found);
  EXPECT_NEAR(fromB.exact.a, -1.2815515655446004, 1e-13);
  const InverseAnswer none = answerInverse(z, {.form = InverseForm::FromLower, .probability = 0.1, .given = 2});
  EXPECT_FALSE(none.found);
  EXPECT_TRUE(contains(none, "No hay b: P(X ≥ 2) = 0.02275013 no llega a 0.1.")) << none.lines[0];
}

// A quantile beyond the doubles says so, with the tail at the last double (mpmath): the
// Weibull of shape 0.001 has F(1.797693E+308) = 1 − e^(−1.797693E+308^0.001) = 0.8691298 and
// F(2^−1074) = 0.3781151, so neither A = 0.999 nor A = 0.1 has an x inside the doubles.
TEST(InverseQuestions, AQuantileBeyondTheDoublesSaysSo) {
  const ChosenDistribution w = chosen(10, {0.001, 1, 0});
  const InverseAnswer high = answerInverse(w, {.form = InverseForm::LeftQuantile, .probability = 0.999});
  EXPECT_FALSE(high.found);
  EXPECT_EQ(high.lines, (std::vector<std::string>{
                            "No hay x dentro del rango de la doble precisión: P(X ≤ 1.797693E+308) = 0.8691298."}));
  const InverseAnswer low = answerInverse(w, {.form = InverseForm::LeftQuantile, .probability = 0.1});
  EXPECT_FALSE(low.found);
  EXPECT_EQ(low.lines, (std::vector<std::string>{
                           "No hay x dentro del rango de la doble precisión: P(X ≤ 4.940656E-324) = 0.3781151."}));
  // The same for the upper tail, and both ends of the central interval are looked for.
  EXPECT_FALSE(answerInverse(w, {.form = InverseForm::RightQuantile, .probability = 0.001}).found);
  EXPECT_FALSE(answerInverse(w, {.form = InverseForm::Central, .probability = 0.9}).found);
}

// Binomial n = 20, p = 0.3 (mpmath): P(X ≤ 4) = 0.2375078, P(X ≤ 5) = 0.4163708,
// P(X > 7) = 0.2277282, P(X > 8) = 0.1133315.
TEST(InverseQuestions, ADiscreteAnswerShowsTheTwoWholeValuesOnEitherSide) {
  const ChosenDistribution d = chosen(1, {20, 0.3, 0});
  const InverseAnswer left = answerInverse(d, {.form = InverseForm::LeftQuantile, .probability = 0.3});
  ASSERT_TRUE(left.found);
  EXPECT_EQ(left.question.a, 5);
  EXPECT_TRUE(contains(left, "P(X ≤ 4) = 0.2375078 < 0.3"));
  EXPECT_TRUE(contains(left, "P(X ≤ 5) = 0.4163708"));
  const InverseAnswer right = answerInverse(d, {.form = InverseForm::RightQuantile, .probability = 0.2});
  ASSERT_TRUE(right.found);
  EXPECT_EQ(right.question.a, 8);
  EXPECT_TRUE(contains(right, "P(X > 7) = 0.2277282 > 0.2"));
  EXPECT_TRUE(contains(right, "P(X > 8) = 0.1133315"));
  // P(2 ≤ X ≤ b) ≥ 0.5: P(2 ≤ X ≤ 5) = 0.3809... < 0.5 ≤ P(2 ≤ X ≤ 6) = 0.5725...
  const InverseAnswer fromA = answerInverse(d, {.form = InverseForm::FromLower, .probability = 0.5, .given = 2});
  ASSERT_TRUE(fromA.found);
  EXPECT_EQ(fromA.question.b, 6);
  const InverseAnswer fromB = answerInverse(d, {.form = InverseForm::FromUpper, .probability = 0.5, .given = 8});
  ASSERT_TRUE(fromB.found);
  EXPECT_EQ(fromB.question.a, 5);  // P(5 ≤ X ≤ 8) = 0.5460 ≥ 0.5 > P(6 ≤ X ≤ 8) = 0.3672
  const InverseAnswer centre = answerInverse(d, {.form = InverseForm::Central, .probability = 0.9});
  ASSERT_TRUE(centre.found);
  EXPECT_EQ(centre.question.a, 3);  // P(X < 3) = 0.0355 ≤ 0.05 < P(X < 4) = 0.1071
  EXPECT_EQ(centre.question.b, 9);  // P(X > 9) = 0.0480 ≤ 0.05 < P(X > 8) = 0.1133
}

// References (mpmath): the normal with continuity correction over the binomial (20, 0.3):
// P(Y ≤ 4.5) = 0.23210715638551574, P(Y ≤ 3.5) = 0.11125611486295536; the Poisson of mean 2
// over the binomial (100, 0.02): P(X ≤ 3) = 0.85712346049854705 (exact 0.85896156339829521);
// the normal over the hypergeometric (10, 50, 20): P(3.5 ≤ Y ≤ 4.5) = 0.27907083005012912;
// over the Poisson 4.5: P(1.5 ≤ Y ≤ 7.5) = 0.84270079294971487; the standard normal over the
// Student: P(Z ≤ 2) = 0.97724986805182079; the normal (5, √10) over the chi-square 5:
// P(Y > 8) = 0.1713908555739557.
TEST(Approximations, TheTextbookOnesWithTheirCorrections) {
  struct Case {
    int code;
    std::array<double, 3> parameters;
    std::size_t rule;
    Question question;
    std::string asked;
    double expected;
  };
  const Case cases[] = {
      {1, {20, 0.3, 0}, 0, plainQuestion(Form::Left, 4), "P(X ≤ 4.5)", 0.23210715638551574},
      {1, {20, 0.3, 0}, 0, {.form = Form::Left, .a = 4, .aIncluded = false}, "P(X ≤ 3.5)", 0.11125611486295536},
      {1, {100, 0.02, 0}, 1, plainQuestion(Form::Left, 3), "P(X ≤ 3)", 0.85712346049854705},
      {3, {10, 50, 20}, 0, {.form = Form::Point, .a = 4}, "P(3.5 ≤ X ≤ 4.5)", 0.27907083005012912},
      {5, {4.5, 0, 0}, 0, plainQuestion(Form::Interval, 2, 7), "P(1.5 ≤ X ≤ 7.5)", 0.84270079294971487},
      {18, {7, 0, 0}, 0, plainQuestion(Form::Left, 2), "P(X ≤ 2)", 0.97724986805182079},
      {17, {5, 0, 0}, 0, plainQuestion(Form::Right, 8), "P(X > 8)", 0.1713908555739557},
  };
  for (const Case& c : cases) {
    const ChosenDistribution d = chosen(c.code, c.parameters);
    const auto rules = approximationsOf(c.code);
    ASSERT_GT(rules.size(), c.rule) << c.code;
    const auto approximation = approximate(d, c.question, rules[c.rule]);
    ASSERT_TRUE(approximation.has_value()) << c.code;
    EXPECT_EQ(questionText(approximation->question), c.asked) << c.code;
    ASSERT_EQ(approximation->probability.kind, Probability::Kind::Number);
    EXPECT_NEAR(approximation->probability.value, c.expected, 1e-14 + 1e-13 * c.expected) << c.code << " " << c.asked;
  }
  // The Poisson over the binomial: the difference from the exact 0.8589616 is written beside it.
  const ChosenDistribution b = chosen(1, {100, 0.02, 0});
  const auto poisson = approximate(b, plainQuestion(Form::Left, 3), approximationsOf(1)[1]);
  const Answer exact = answerOf(b, plainQuestion(Form::Left, 3));
  EXPECT_EQ(approximationLines(poisson, exact.probability, approximationsOf(1)[1], b.values()),
            (std::vector<std::string>{"Poisson de media n·p: P(X ≤ 3) = 0.8571235",
                                      "Diferencia: -0.00184   Regla: n ≥ 20 y p ≤ 0.05: se cumple"}));
  EXPECT_EQ(ruleLine(approximationsOf(1)[1], b.values()), "Regla: n ≥ 20 y p ≤ 0.05: se cumple");
  EXPECT_EQ(ruleLine(approximationsOf(1)[0], b.values()), "Regla: n·p ≥ 5 y n·(1 - p) ≥ 5: no se cumple");
  // The symbols are the catalogue's.
  EXPECT_EQ(ruleLine(approximationsOf(3)[0], chosen(3, {10, 50, 20}).values()),
            "Regla: n·K/N ≥ 5 y n·(N - K)/N ≥ 5: no se cumple");
  EXPECT_EQ(approximationName(approximationsOf(17)[0]), "Normal de media Nu y varianza 2·Nu");
  // Only the textbook's codes have one.
  for (const catalogue::Distribution& dist : catalogue::distributions()) {
    const bool has = dist.code == 1 || dist.code == 3 || dist.code == 5 || dist.code == 17 || dist.code == 18;
    EXPECT_EQ(!approximationsOf(dist.code).empty(), has) << dist.code;
  }
}

}  // namespace
}  // namespace probkav
