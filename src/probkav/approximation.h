#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "probkav/chosen_distribution.h"
#include "probkav/probability_answer.h"
#include "probkav/question.h"

namespace probkav {

// The distribution a textbook lays over another.
enum class Approximant {
  MatchedNormal,   // the normal of the same mean and variance
  MatchedPoisson,  // the Poisson of the same mean
  StandardNormal,  // the standard normal
};

// One textbook approximation: of which code, by what, with the continuity correction (a
// discrete distribution under a continuous curve), the words that name it and its rule of
// thumb (with "{1}", "{2}", "{3}" for the exact distribution's parameter symbols), and whether
// the rule holds for the parameters given (unpacked into the family's struct).
struct ApproximationRule {
  int code;
  Approximant approximant;
  bool continuityCorrection;
  std::string_view name;
  std::string_view rule;
  bool (*holds)(std::span<const double> parameters);
};

// The approximations of a code, in the order a key steps through them (none for most codes).
std::span<const ApproximationRule> approximationsOf(int code);

// The approximation's name with its symbols: "Poisson de media n·p".
std::string approximationName(const ApproximationRule& rule);

// The approximating distribution with its parameters, from the exact one's mean and variance.
std::optional<ChosenDistribution> approximatingDistribution(const ChosenDistribution& exact,
                                                            const ApproximationRule& rule);

// The question as the approximating distribution is asked it: with the continuity correction
// the whole values of a discrete region become the stretch from half a unit below its first
// value to half a unit above its last (P(X ≤ 3) is P(Y ≤ 3.5), P(X < 3) is P(Y ≤ 2.5),
// P(X = 3) is P(2.5 ≤ Y ≤ 3.5)).
Question approximatingQuestion(const Question& question, const ApproximationRule& rule);

struct ApproximationAnswer {
  ChosenDistribution distribution;
  Question question;
  Probability probability;
};

std::optional<ApproximationAnswer> approximate(const ChosenDistribution& exact, const Question& question,
                                               const ApproximationRule& rule);

// The rule's line: "Regla: n·p ≥ 5 y n·(1 − p) ≥ 5: se cumple".
std::string ruleLine(const ApproximationRule& rule, std::span<const double> parameters);

// The approximation's lines beside the exact answer: "Normal con corrección de continuidad:
// P(X ≤ 3.5) = 0.2375078", then its difference from the exact one and the rule's line
// ("Diferencia: +0.00118   Regla: n·p ≥ 5 y n·(1 - p) ≥ 5: se cumple"); without a value, the
// reason and the rule's line.
std::vector<std::string> approximationLines(const std::optional<ApproximationAnswer>& approximation,
                                            const Probability& exact, const ApproximationRule& rule,
                                            std::span<const double> parameters);

}  // namespace probkav
