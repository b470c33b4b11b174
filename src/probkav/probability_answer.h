#pragma once

#include <string>

#include "doublelib/table_entry.h"
#include "doublelib/table_quantiles.h"
#include "probkav/chosen_distribution.h"
#include "probkav/question.h"

namespace probkav {

// A probability as the program can tell it.
struct Probability {
  enum class Kind {
    Number,      // `value`, true to `digits` significant digits
    BelowRange,  // above 0 but below the smallest normal double: no digits can be given
    None,        // the library gives no value
  };
  Kind kind = Kind::None;
  double value = 0.0;
  int digits = 7;
  // The exact 0 or 1 of a region that holds none or all of the mass.
  bool exact = false;
};

// The answer to a question and to its complement, each computed as itself (never as 1 minus
// the other, which would lose a far tail's digits).
struct Answer {
  Probability probability;
  Probability complement;
};

Answer answerOf(const ChosenDistribution& chosen, const Question& question);

// P(X ≤ x) (inclusive) or P(X < x), and P(X ≥ x) (inclusive) or P(X > x): F and G of the
// function tables, with the exact 0 and 1 outside the support. Empty where the library has no
// value.
doublelib::Value lowerTail(const ChosenDistribution& chosen, double x, bool inclusive);
doublelib::Value upperTail(const ChosenDistribution& chosen, double x, bool inclusive);

// The x with P(X ≤ x) = A (Tail::Lower) or P(X > x) = A (Tail::Upper), 0 < A < 1, on the same
// tails; for a discrete distribution the smallest whole r with P(X ≤ r) ≥ A, or with
// P(X > r) ≤ A. The search starts from the mean and the standard deviation where they are
// numbers. Empty where the library gives no value on the way.
doublelib::Value tailQuantile(const ChosenDistribution& chosen, double A, doublelib::Tail tail);

// True when the region the question asks about holds some of the distribution's mass: a
// whole value of the support for a discrete distribution, a stretch of it of positive length
// for a continuous one.
bool regionHoldsMass(const ChosenDistribution& chosen, const Question& question);

// "0.6826895", "1.2E-10" (with the digits it holds), "< 2.225074E-308", "sin valor".
std::string probabilityText(const Probability& p);

// The line of the answer: "P(40 ≤ X ≤ 60) = 0.6826895", or for fewer digits or none, the
// value with a short Spanish reason.
std::string probabilityLine(const std::string& question, const Probability& p);

}  // namespace probkav
