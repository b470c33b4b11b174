/*
 * Answers a probability question a second time with a simpler distribution, using a table of
 * textbook rules. For a chosen rule it builds the approximating distribution from the exact one's
 * moments, shifts the bounds when a discrete variable is replaced by a continuous one, and asks
 * for the probability. The rule's condition does not block the calculation: it is only reported as
 * met or not met in the text. Where no approximating distribution can be built, an empty optional
 * travels through to the lines shown.
 */
#include "probkav/approximation.h"

#include <array>
#include <cmath>

#include "catalogue/models.h"
#include "dialogue/significant_text.h"
#include "probkav/distribution_text.h"

namespace probkav {

namespace {

// The rules of thumb, each over its family's typed struct.
bool binomialNormal(const model::Binomial<double>& d) { return d.n * d.p >= 5.0 && d.n * (1.0 - d.p) >= 5.0; }
// With n = 100 and p = 0.03 this holds, while the normal rule fails because n·p is only 3.
bool binomialPoisson(const model::Binomial<double>& d) { return d.n >= 20.0 && d.p <= 0.05; }
bool hypergeometricNormal(const model::Hypergeometric<double>& d) {
  // The expected number of successes: n = 20, K = 30 and N = 100 give 6, leaving 14 failures, so
  // the rule holds.
  const double expected = d.n * d.K / d.N;
  return expected >= 5.0 && d.n - expected >= 5.0;
}
bool poissonNormal(const model::Poisson<double>& d) { return d.m >= 10.0; }
bool chiSquareNormal(const model::ChiSquare<double>& d) { return d.nu >= 50.0; }
bool studentNormal(const model::Student<double>& d) { return d.nu >= 30.0; }

// A rule over the values a dialogue read: they are unpacked once, here, into the family's
// struct, and the rule's code is the struct's.
template <template <class> class Model, bool (*check)(const Model<double>&)>
bool holdsFor(std::span<const double> values) {
  // The values must come in the order of the family's parameters, as the struct is filled from
  // them by position.
  return check(model::fromValues<Model<double>>(values));
}

template <template <class> class Model, bool (*check)(const Model<double>&)>
constexpr ApproximationRule typedRule(Approximant approximant, bool continuityCorrection, std::string_view name,
                                      std::string_view rule) {
  // The code is taken from the same struct as the test, so an entry cannot join one family's code
  // to another family's rule.
  return {.code = Model<double>::kCode,
          .approximant = approximant,
          .continuityCorrection = continuityCorrection,
          .name = name,
          .rule = rule,
          .holds = holdsFor<Model, check>};
}

constexpr std::string_view kNormalCorrected = "Normal con corrección de continuidad";

// In the names and the rules, {1}, {2}, {3} stand for the exact distribution's parameters.
constexpr std::array<ApproximationRule, 6> kRules = {{
    typedRule<model::Binomial, binomialNormal>(Approximant::MatchedNormal, true, kNormalCorrected,
                                               "{1}·{2} ≥ 5 y {1}·(1 - {2}) ≥ 5"),
    typedRule<model::Binomial, binomialPoisson>(Approximant::MatchedPoisson, false, "Poisson de media {1}·{2}",
                                                "{1} ≥ 20 y {2} ≤ 0.05"),
    typedRule<model::Hypergeometric, hypergeometricNormal>(Approximant::MatchedNormal, true, kNormalCorrected,
                                                           "{1}·{3}/{2} ≥ 5 y {1}·({2} - {3})/{2} ≥ 5"),
    typedRule<model::Poisson, poissonNormal>(Approximant::MatchedNormal, true, kNormalCorrected, "{1} ≥ 10"),
    typedRule<model::ChiSquare, chiSquareNormal>(Approximant::MatchedNormal, false,
                                                 "Normal de media {1} y varianza 2·{1}", "{1} ≥ 50"),
    typedRule<model::Student, studentNormal>(Approximant::StandardNormal, false, "Normal estándar", "{1} ≥ 30"),
}};

}  // namespace

// Returns the table's run of entries with this code, as a view into static storage. Entries of one
// family must stay adjacent in the table, since the second scan stops at the first different code.
// An unknown code moves both indices to the end and gives an empty span.
std::span<const ApproximationRule> approximationsOf(int code) {
  std::size_t first = 0;
  while (first < kRules.size() && kRules[first].code != code) ++first;
  std::size_t last = first;
  while (last < kRules.size() && kRules[last].code == code) ++last;
  return std::span<const ApproximationRule>(kRules).subspan(first, last - first);
}

std::string approximationName(const ApproximationRule& rule) {
  return withSymbols(rule.name, catalogue::byCode(rule.code));
}

std::optional<ChosenDistribution> approximatingDistribution(const ChosenDistribution& exact,
                                                            const ApproximationRule& rule) {
  using Form = doublelib::Value::Form;
  switch (rule.approximant) {
    case Approximant::MatchedNormal:
      // Both moments must be plain numbers. The negated comparison turns away a NaN deviation as
      // well as zero.
      if (exact.mean.form() != Form::Number || exact.deviation.form() != Form::Number || !(*exact.deviation > 0.0)) {
        return std::nullopt;
      }
      // A binomial with n = 100 and p = 0.5 becomes a normal with µ = 50 and σ = 5.
      return chooseDistribution(model::Normal<double>{.mu = *exact.mean, .sigma = *exact.deviation});
    case Approximant::MatchedPoisson:
      if (exact.mean.form() != Form::Number || !(*exact.mean > 0.0)) return std::nullopt;
      return chooseDistribution(model::Poisson<double>{.m = *exact.mean});
    // The exact moments are not used here: a Student variable with 30 degrees of freedom has a
    // deviation of about 1.035, which is taken as 1.
    case Approximant::StandardNormal: return chooseDistribution(model::StandardNormal<double>{});
  }
  return std::nullopt;
}

Question approximatingQuestion(const Question& q, const ApproximationRule& rule) {
  if (!rule.continuityCorrection) return q;
  // The last whole value at or below a bound, the first at or above it, as the region holds them.
  const double lastBelowA = q.aIncluded ? q.a : q.a - 1.0;
  const double firstFromA = q.aIncluded ? q.a : q.a + 1.0;
  const double lastBelowB = q.bIncluded ? q.b : q.b - 1.0;
  const double firstFromB = q.bIncluded ? q.b : q.b + 1.0;
  switch (q.form) {
    // Each bound moves half a unit outwards from the last whole value that counts: X ≤ 3 is asked
    // as 3.5, X < 3 as 2.5.
    case Form::Left: return plainQuestion(Form::Left, lastBelowA + 0.5);
    case Form::Right: return plainQuestion(Form::Right, firstFromA - 0.5);
    // 3 < X ≤ 7 holds the values 4 to 7 and becomes the interval from 3.5 to 7.5.
    case Form::Interval: return plainQuestion(Form::Interval, firstFromA - 0.5, lastBelowB + 0.5);
    // The tails X ≤ 3 and X ≥ 7 become those below 3.5 and above 6.5, leaving 4 to 6 in the
    // middle.
    case Form::TwoTails: return plainQuestion(Form::TwoTails, lastBelowA + 0.5, firstFromB - 0.5);
    // A continuous variable gives a single value probability 0, so X = 3 is asked as the interval
    // from 2.5 to 3.5.
    case Form::Point: return plainQuestion(Form::Interval, q.a - 0.5, q.a + 0.5);
  }
  return q;
}

std::optional<ApproximationAnswer> approximate(const ChosenDistribution& exact, const Question& question,
                                               const ApproximationRule& rule) {
  std::optional<ChosenDistribution> approximating = approximatingDistribution(exact, rule);
  if (!approximating) return std::nullopt;
  const Question asked = approximatingQuestion(question, rule);
  // The distribution and the shifted question are returned with the probability, because the text
  // shows the question actually asked.
  return ApproximationAnswer{
      .distribution = *approximating, .question = asked, .probability = answerOf(*approximating, asked).probability};
}

// The parameters must be those of the exact distribution the rule belongs to, not of the
// approximating one.
std::string ruleLine(const ApproximationRule& rule, std::span<const double> parameters) {
  return "Regla: " + withSymbols(rule.rule, catalogue::byCode(rule.code)) +
         (rule.holds(parameters) ? ": se cumple" : ": no se cumple");
}

std::vector<std::string> approximationLines(const std::optional<ApproximationAnswer>& approximation,
                                            const Probability& exact, const ApproximationRule& rule,
                                            std::span<const double> parameters) {
  // Two lines come back here too, so the layout is the same with and without a value.
  if (!approximation) return {approximationName(rule) + ": sin valor (no hay media o varianza)", ruleLine(rule, parameters)};
  const Probability& p = approximation->probability;
  std::string second = ruleLine(rule, parameters);
  // A difference makes sense only between two plain numbers; otherwise the second line holds the
  // rule alone.
  if (exact.kind == Probability::Kind::Number && p.kind == Probability::Kind::Number) {
    const double difference = p.value - exact.value;
    // Approximate minus exact, so a plus sign means the approximation is too high. A negative
    // number brings its own sign, and zero gets none.
    second = "Diferencia: " + std::string(difference > 0.0 ? "+" : "") + dialogue::significantText(difference, 3) +
             "   " + second;
  }
  return {approximationName(rule) + ": " + probabilityLine(questionText(approximation->question), p), second};
}

}  // namespace probkav
