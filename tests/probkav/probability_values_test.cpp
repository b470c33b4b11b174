// The probabilities, their complements and the variances of every code against mpmath, the
// discrete forms strict and inclusive, far tails and tails below the double range, and the
// agreement with the function tables' F and G digit for digit.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalogue/distributions.h"
#include "doublelib/table_entry.h"
#include "probkav/chosen_distribution.h"
#include "probkav/probability_answer.h"
#include "probkav/question.h"
#include "probability_references.h"
#include "probkav/graph_screen.h"
#include "dialogue/value_text.h"
#include "tabkav/table_number.h"

namespace probkav {
namespace {

ChosenDistribution chosen(int code, const std::array<double, 3>& parameters) {
  return chooseDistribution(catalogue::byCode(code), parameters);
}

// The relative error allowed against a 40-digit reference: the noncentral three carry the
// error of their sums and integrals; every value must still be true to far more than the 7
// digits printed.
double tolerance(int code) { return code >= 20 ? 1e-9 : 2e-12; }

void expectNear(const Probability& p, double expected, double relative, const std::string& what) {
  ASSERT_EQ(p.kind, Probability::Kind::Number) << what;
  EXPECT_EQ(p.digits, 7) << what;
  EXPECT_LE(std::fabs(p.value - expected), relative * expected) << what << ": " << p.value << " for " << expected;
}

TEST(Probabilities, EveryCodeAgainstMpmathInBothTailsTheIntervalAndAFarTail) {
  for (const ReferenceCase& c : kReferenceCases) {
    const ChosenDistribution d = chosen(c.code, c.parameters);
    const std::string code = "code " + std::to_string(c.code);
    const double tol = tolerance(c.code);
    const Answer left = answerOf(d, plainQuestion(Form::Left, c.a));
    expectNear(left.probability, c.Fa, tol, code + " P(X <= a)");
    expectNear(left.complement, 1.0 - c.Fa, tol, code + " P(X > a)");
    const Answer right = answerOf(d, plainQuestion(Form::Right, c.b));
    expectNear(right.probability, c.Gb, tol, code + " P(X > b)");
    const Answer interval = answerOf(d, plainQuestion(Form::Interval, c.a, c.b));
    // P(a <= X <= b) of a discrete distribution also holds the point a: F(b) - F(a - 1).
    if (!d.discrete()) {
      expectNear(interval.probability, c.interval, tol, code + " P(a <= X <= b)");
      expectNear(interval.complement, 1.0 - c.interval, tol, code + " P(X < a o X > b)");
    }
    // The far tail keeps its relative precision: computed as that tail itself.
    expectNear(answerOf(d, plainQuestion(Form::Right, c.far)).probability, c.Gfar, tol * 10, code + " far tail");
  }
}

// Binomial n = 20, p = 0.3; references from mpmath (40 digits, sums of the point
// probabilities).
TEST(Probabilities, DiscreteFormsStrictAndInclusiveAreWrittenAndComputedAsAsked) {
  const ChosenDistribution d = chosen(1, {20, 0.3, 0});
  struct Case {
    Question question;
    std::string text;
    double expected;
  };
  const Case cases[] = {
      {{.form = Form::Left, .a = 4, .aIncluded = false}, "P(X < 4)", 0.10708680450373102},
      {{.form = Form::Left, .a = 4, .aIncluded = true}, "P(X ≤ 4)", 0.23750777887760168},
      {{.form = Form::Right, .a = 8, .aIncluded = true}, "P(X ≥ 8)", 0.22772820258183951},
      {{.form = Form::Right, .a = 8, .aIncluded = false}, "P(X > 8)", 0.11333146287697839},
      {{.form = Form::Point, .a = 5}, "P(X = 5)", 0.17886305056987975},
      {{.form = Form::Interval, .a = 4, .b = 8, .aIncluded = false, .bIncluded = false}, "P(4 < X < 8)",
       0.53476401854055882},
      {{.form = Form::Interval, .a = 4, .b = 8, .aIncluded = true, .bIncluded = false}, "P(4 ≤ X < 8)",
       0.66518499291442948},
      {{.form = Form::TwoTails, .a = 4, .b = 8, .aIncluded = false, .bIncluded = true}, "P(X < 4 o X ≥ 8)",
       0.33481500708557052},
      {{.form = Form::TwoTails, .a = 4, .b = 8, .aIncluded = true, .bIncluded = false}, "P(X ≤ 4 o X > 8)",
       0.35083924175458006},
      {{.form = Form::Right, .a = 20, .aIncluded = true}, "P(X ≥ 20)", 3.4867844009999974e-11},
      {{.form = Form::Left, .a = 0, .aIncluded = true}, "P(X ≤ 0)", 0.00079792266297612026},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(questionText(c.question), c.text);
    const Answer answer = answerOf(d, c.question);
    expectNear(answer.probability, c.expected, 1e-13, c.text);
    expectNear(answer.complement, 1.0 - c.expected, 1e-13, c.text + " complement");
  }
  EXPECT_EQ(complementText({.form = Form::Left, .a = 4, .aIncluded = false}), "P(X ≥ 4)");
  EXPECT_EQ(complementText({.form = Form::Point, .a = 5}), "1 - P(X = 5)");
  EXPECT_EQ(complementText({.form = Form::Interval, .a = 4, .b = 8, .aIncluded = true, .bIncluded = false}),
            "P(X < 4 o X ≥ 8)");
}

TEST(Probabilities, OutsideTheSupportTheExactZeroAndOne) {
  struct Case {
    int code;
    std::array<double, 3> parameters;
    Question question;
    double probability;
    double complement;
  };
  const Case cases[] = {
      {1, {20, 0.3, 0}, plainQuestion(Form::Left, -3), 0, 1},
      {1, {20, 0.3, 0}, plainQuestion(Form::Right, 20), 0, 1},
      {1, {20, 0.3, 0}, {.form = Form::Point, .a = 21}, 0, 1},
      {1, {20, 0.3, 0}, plainQuestion(Form::Interval, -5, 30), 1, 0},
      {3, {10, 50, 45}, plainQuestion(Form::Left, 4), 0, 1},  // at least 5 successes in the sample
      {9, {2, 1, 0}, plainQuestion(Form::Left, -1), 0, 1},
      {14, {2, 5, 0}, plainQuestion(Form::Interval, 1, 7), 0, 1},
      {14, {2, 5, 0}, plainQuestion(Form::Interval, -2, 1.5), 1, 0},
      {13, {2, 3, 0}, plainQuestion(Form::Right, 1), 1, 0},
  };
  for (const Case& c : cases) {
    const Answer answer = answerOf(chosen(c.code, c.parameters), c.question);
    const std::string what = std::to_string(c.code) + " " + questionText(c.question);
    ASSERT_EQ(answer.probability.kind, Probability::Kind::Number) << what;
    EXPECT_EQ(answer.probability.value, c.probability) << what;
    EXPECT_EQ(answer.complement.value, c.complement) << what;
    EXPECT_EQ(probabilityText(answer.probability), c.probability == 0 ? "0" : "1") << what;
  }
}

// Normal tails from mpmath: P(Z ≤ -37) = 5.7255712225245768E-300; P(Z ≤ -38.5) =
// 1.4081824631705175E-324 and P(Z ≤ -40) = 3.6558935409150297E-350 lie below the double
// range; P(X ≥ 150) of a Poisson of mean 4.5 = 1.9221846987681119E-167.
TEST(Probabilities, AFarTailKeepsItsDigitsAndOneBelowTheDoubleRangeSaysSo) {
  const ChosenDistribution z = chosen(6, {0, 0, 0});
  expectNear(answerOf(z, plainQuestion(Form::Left, -37)).probability, 5.7255712225245768e-300, 1e-11, "z -37");
  for (const double far : {-38.5, -40.0, -1000.0}) {
    const Answer answer = answerOf(z, plainQuestion(Form::Left, far));
    EXPECT_EQ(answer.probability.kind, Probability::Kind::BelowRange) << far;
    EXPECT_EQ(probabilityLine("P(X ≤ -40)", answer.probability),
              "P(X ≤ -40) < 2.225074E-308: por debajo del rango de la doble precisión");
    EXPECT_EQ(answer.complement.value, 1.0);
    // The mirror question: its complement below the range, the probability 1.
    const Answer mirror = answerOf(z, plainQuestion(Form::Right, far));
    EXPECT_EQ(mirror.complement.kind, Probability::Kind::BelowRange) << far;
  }
  const ChosenDistribution poisson = chosen(5, {4.5, 0, 0});
  expectNear(answerOf(poisson, {.form = Form::Right, .a = 150, .aIncluded = true}).probability,
             1.9221846987681119e-167, 1e-11, "Poisson far tail");
  // Two tails each below the range: the sum is too.
  EXPECT_EQ(answerOf(z, plainQuestion(Form::TwoTails, -40, 40)).probability.kind, Probability::Kind::BelowRange);
}

// A narrow interval, where every pair of tails cancels most digits, from the integral of the
// density: P(1 ≤ Z ≤ 1.0000001) = 2.4197071256188587E-8 and P(1 ≤ Z ≤ 1 + 2^-30) =
// 2.2535279803580321E-10 (mpmath, with the bound as the double holds it). A discrete interval
// of few values is the sum of its points, which cancels nothing.
TEST(Probabilities, ANarrowIntervalKeepsItsSevenDigits) {
  const ChosenDistribution z = chosen(6, {0, 0, 0});
  expectNear(answerOf(z, plainQuestion(Form::Interval, 1, 1.0000001)).probability, 2.4197071256188587e-8, 1e-8,
             "1e-7 wide");
  expectNear(answerOf(z, plainQuestion(Form::Interval, 1, 1 + std::ldexp(1.0, -30))).probability,
             2.2535279803580321e-10, 1e-12, "2^-30 wide");
}

TEST(Probabilities, VariancesKeepTheirDigitsWhereTheMeanDwarfsTheSpread) {
  for (const VarianceCase& c : kVarianceCases) {
    const ChosenDistribution d = chosen(c.code, c.parameters);
    ASSERT_TRUE(d.variance.has_value()) << c.code;
    EXPECT_LE(std::fabs(*d.variance - c.variance), 1e-9 * c.variance)
        << c.code << " " << c.parameters[0] << ": " << *d.variance << " for " << c.variance;
  }
  // No second moment: the Student with 2 degrees of freedom, the Pareto with b = 2, the Snedecor
  // with N2 = 4.
  EXPECT_FALSE(chosen(18, {2, 0, 0}).variance.has_value());
  EXPECT_FALSE(chosen(13, {1, 2, 0}).variance.has_value());
  EXPECT_FALSE(chosen(19, {3, 4, 0}).variance.has_value());
  EXPECT_FALSE(chosen(18, {1, 0, 0}).mean.has_value());
}

// A variance or a deviation beyond the doubles is printed from its logarithm with its true
// digits, one below the normal doubles says so, and each of the two takes its own form (the
// variance 1E-400 has the deviation 1E-200). References from mpmath at 60 digits:
// e^(2µ* + σ*²)·(e^(σ*²) − 1), ß²·(Γ(1 + 2/w) − Γ(1 + 1/w)²), σ², r/L², Θ²·b/((b − 1)²·(b − 2)),
// ν(1 + δ²)/(ν − 2) − δ²·(ν/2)·(Γ((ν − 1)/2)/Γ(ν/2))², m, a·b/((a + b)²·(a + b + 1)).
TEST(Probabilities, VarianceAndDeviationBeyondTheDoublesKeepTheirDigits) {
  struct Case {
    int code;
    std::array<double, 3> parameters;
    std::string variance;
    std::string deviation;
  };
  const Case cases[] = {
      {8, {0, 30, 0}, "5.371152E+781", "7.328814E+390"},    // 5.3711517905095538E+781
      {8, {1, 20, 0}, "2.014533E+348", "1.419343E+174"},    // 2.0145334660037802E+348
      {8, {-400, 1, 0}, "< 2.2E-308", "4.139060E-174"},     // 1.7131814235093879E-347
      {8, {2, 1e-5, 0}, "5.459815E-09", "7.389056E-05"},     // 5.4598150041333962E-9
      {7, {0, 1e200, 0}, "1.000000E+400", "1.000000E+200"},
      {7, {0, 1e-200, 0}, "< 2.2E-308", "1.000000E-200"},
      {10, {0.001, 1, 0}, "3.316275E+5735", "5.758711E+2867"},  // 3.3162750924506332E+5735
      {10, {0.01, 0.001, 0}, "7.886579E+368", "2.808305E+184"},  // 7.886578673647905E+368
      {9, {1, 1e-200, 0}, "1.000000E+400", "1.000000E+200"},
      {13, {1e200, 3, 0}, "7.500000E+399", "8.660254E+199"},
      {21, {10, 1e200, 0}, "7.554596E+398", "2.748563E+199"},  // 7.5545959275055933E+398
      {5, {1e-310, 0, 0}, "< 2.2E-308", "1.000000E-155"},     // the double nearest 1E-310
      {14, {1e-300, 1, 0}, "5.000000E-301", "7.071068E-151"},
  };
  for (const Case& c : cases) {
    const ChosenDistribution d = chosen(c.code, c.parameters);
    const std::string what = std::to_string(c.code) + " " + distributionTitle(d);
    EXPECT_EQ(dialogue::valueText(d.variance, 7, "no existe"), c.variance) << what;
    EXPECT_EQ(dialogue::valueText(d.deviation, 7, "no existe"), c.deviation) << what;
  }
  // The moments' line: E[X] = e^(µ* + σ*²/2) = e^450 and Γ(1001), the latter beyond the doubles.
  EXPECT_EQ(momentsLine(chosen(8, {0, 30, 0})), "E[X] = 2.707178E+195   Var[X] = 5.371152E+781   σ = 7.328814E+390");
  EXPECT_EQ(momentsLine(chosen(10, {0.001, 1, 0})),
            "E[X] = 4.023873E+2567   Var[X] = 3.316275E+5735   σ = 5.758711E+2867");
  EXPECT_EQ(momentsLine(chosen(18, {2, 0, 0})), "E[X] = 0   Var[X] = no existe   σ = no existe");
}

// The probability and the function tables' F and G print the same 7 digits: both are the
// double library's row.
TEST(Probabilities, AgreeWithTheFunctionTablesToEveryPrintedDigit) {
  for (const ReferenceCase& c : kReferenceCases) {
    const ChosenDistribution d = chosen(c.code, c.parameters);
    for (const double x : {c.a, c.b, c.far}) {
      const doublelib::Row row = doublelib::tableRow(*d.entry, d.parameters, x);
      ASSERT_TRUE(row.F && row.G) << c.code << " " << x;
      const Answer left = answerOf(d, plainQuestion(Form::Left, x));
      EXPECT_EQ(probabilityText(left.probability), tabkav::tableNumber(*row.F)) << c.code << " " << x;
      EXPECT_EQ(probabilityText(left.complement), tabkav::tableNumber(*row.G)) << c.code << " " << x;
    }
  }
}

}  // namespace
}  // namespace probkav
