#include "probkav/approximation.h"

#include <array>
#include <cmath>

#include "catalogue/distributions.h"
#include "dialogue/significant_text.h"

namespace probkav {

namespace {

// The rules of thumb, over the catalogue's order of each code's parameters.
bool binomialNormal(std::span<const double> p) { return p[0] * p[1] >= 5.0 && p[0] * (1.0 - p[1]) >= 5.0; }
bool binomialPoisson(std::span<const double> p) { return p[0] >= 20.0 && p[1] <= 0.05; }
bool hypergeometricNormal(std::span<const double> p) {
  const double expected = p[0] * p[2] / p[1];
  return expected >= 5.0 && p[0] - expected >= 5.0;
}
bool poissonNormal(std::span<const double> p) { return p[0] >= 10.0; }
bool manyDegrees(std::span<const double> p) { return p[0] >= 30.0; }
bool veryManyDegrees(std::span<const double> p) { return p[0] >= 50.0; }

constexpr std::string_view kNormalCorrected = "Normal con corrección de continuidad";

constexpr std::array<ApproximationRule, 6> kRules = {{
    {.code = 1,
     .approximant = Approximant::MatchedNormal,
     .continuityCorrection = true,
     .name = kNormalCorrected,
     .rule = "n·p ≥ 5 y n·(1 - p) ≥ 5",
     .holds = binomialNormal},
    {.code = 1,
     .approximant = Approximant::MatchedPoisson,
     .continuityCorrection = false,
     .name = "Poisson de media n·p",
     .rule = "n ≥ 20 y p ≤ 0.05",
     .holds = binomialPoisson},
    {.code = 3,
     .approximant = Approximant::MatchedNormal,
     .continuityCorrection = true,
     .name = kNormalCorrected,
     .rule = "n·K/N ≥ 5 y n·(N - K)/N ≥ 5",
     .holds = hypergeometricNormal},
    {.code = 5,
     .approximant = Approximant::MatchedNormal,
     .continuityCorrection = true,
     .name = kNormalCorrected,
     .rule = "m ≥ 10",
     .holds = poissonNormal},
    {.code = 17,
     .approximant = Approximant::MatchedNormal,
     .continuityCorrection = false,
     .name = "Normal de media Nu y varianza 2·Nu",
     .rule = "Nu ≥ 50",
     .holds = veryManyDegrees},
    {.code = 18,
     .approximant = Approximant::StandardNormal,
     .continuityCorrection = false,
     .name = "Normal estándar",
     .rule = "Nu ≥ 30",
     .holds = manyDegrees},
}};

constexpr int kNormalCode = 7;
constexpr int kPoissonCode = 5;
constexpr int kStandardNormalCode = 6;

}  // namespace

std::span<const ApproximationRule> approximationsOf(int code) {
  std::size_t first = 0;
  while (first < kRules.size() && kRules[first].code != code) ++first;
  std::size_t last = first;
  while (last < kRules.size() && kRules[last].code == code) ++last;
  return std::span<const ApproximationRule>(kRules).subspan(first, last - first);
}

std::optional<ChosenDistribution> approximatingDistribution(const ChosenDistribution& exact,
                                                            const ApproximationRule& rule) {
  switch (rule.approximant) {
    case Approximant::MatchedNormal: {
      using Form = doublelib::Value::Form;
      if (exact.mean.form() != Form::Number || exact.deviation.form() != Form::Number || !(*exact.deviation > 0.0)) {
        return std::nullopt;
      }
      const std::array<double, 2> values = {*exact.mean, *exact.deviation};
      return chooseDistribution(catalogue::byCode(kNormalCode), values);
    }
    case Approximant::MatchedPoisson: {
      if (!exact.mean || !(*exact.mean > 0.0)) return std::nullopt;
      const std::array<double, 1> values = {*exact.mean};
      return chooseDistribution(catalogue::byCode(kPoissonCode), values);
    }
    case Approximant::StandardNormal: return chooseDistribution(catalogue::byCode(kStandardNormalCode), {});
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
    case Form::Left: return plainQuestion(Form::Left, lastBelowA + 0.5);
    case Form::Right: return plainQuestion(Form::Right, firstFromA - 0.5);
    case Form::Interval: return plainQuestion(Form::Interval, firstFromA - 0.5, lastBelowB + 0.5);
    case Form::TwoTails: return plainQuestion(Form::TwoTails, lastBelowA + 0.5, firstFromB - 0.5);
    case Form::Point: return plainQuestion(Form::Interval, q.a - 0.5, q.a + 0.5);
  }
  return q;
}

std::optional<ApproximationAnswer> approximate(const ChosenDistribution& exact, const Question& question,
                                               const ApproximationRule& rule) {
  std::optional<ChosenDistribution> approximating = approximatingDistribution(exact, rule);
  if (!approximating) return std::nullopt;
  const Question asked = approximatingQuestion(question, rule);
  return ApproximationAnswer{
      .distribution = *approximating, .question = asked, .probability = answerOf(*approximating, asked).probability};
}

std::string approximationLine(const ApproximationAnswer& approximation, const Probability& exact,
                              const ApproximationRule& rule) {
  std::string text = std::string(rule.name) + ": " + probabilityLine(questionText(approximation.question), approximation.probability);
  if (exact.kind == Probability::Kind::Number && approximation.probability.kind == Probability::Kind::Number) {
    const double difference = approximation.probability.value - exact.value;
    text += "  (diferencia " + std::string(difference > 0.0 ? "+" : "") + dialogue::significantText(difference, 3) + ")";
  }
  return text;
}

std::string ruleLine(const ApproximationRule& rule, std::span<const double> parameters) {
  return "Regla: " + std::string(rule.rule) + (rule.holds(parameters) ? ": se cumple" : ": no se cumple");
}

}  // namespace probkav
