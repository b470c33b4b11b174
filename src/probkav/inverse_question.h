#pragma once

#include <string>
#include <vector>

#include "probkav/chosen_distribution.h"
#include "probkav/question.h"

namespace probkav {

// The questions asked the other way round: given a probability, the bound.
enum class InverseForm {
  LeftQuantile,   // x with P(X ≤ x) = A
  RightQuantile,  // x with P(X > x) = A
  Central,        // the central interval of probability c, with equal tails
  FromLower,      // b with P(a ≤ X ≤ b) = c, a given
  FromUpper,      // a with P(a ≤ X ≤ b) = c, b given
};

struct InverseQuestion {
  InverseForm form = InverseForm::LeftQuantile;
  double probability = 0.5;  // A or c, inside (0, 1)
  double given = 0.0;        // the bound given, for FromLower and FromUpper
};

// The answer: the lines that tell it (the bound, and for a discrete distribution the two whole
// values on either side of the probability with their own probabilities), and the question
// whose graph shows it. `found` is false when there is no such bound (the lines say why).
struct InverseAnswer {
  bool found = false;
  std::vector<std::string> lines;
  Question question;
};

InverseAnswer answerInverse(const ChosenDistribution& chosen, const InverseQuestion& question);

}  // namespace probkav
