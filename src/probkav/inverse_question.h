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
// values on either side of the probability with their own probabilities), the question whose
// graph shows it, and the same question with the bounds as found. The graph's question shows
// a continuous bound found with the fewest digits (7 at the least) at which its probability
// and complement print as at the bound found, so that each line is true of the bound it shows.
// `found` is false when there is no such bound (the lines say why).
struct InverseAnswer {
  bool found = false;
  std::vector<std::string> lines;
  Question question;
  Question exact;
};

InverseAnswer answerInverse(const ChosenDistribution& chosen, const InverseQuestion& question);

}  // namespace probkav
