#pragma once

#include <string>

namespace probkav {

// The questions a student asks of a distribution's probabilities.
enum class Form {
  Left,      // P(X ≤ a), or P(X < a)
  Right,     // P(X > a), or P(X ≥ a)
  Interval,  // P(a ≤ X ≤ b), each end included or not
  TwoTails,  // P(X < a o X > b), each end included or not
  Point,     // P(X = a), discrete only
};

// One question: its form, its bounds (`b` only for an interval and two tails, a ≤ b), and for
// each bound whether the region asked about holds it. For a continuous distribution the ends
// are always taken as written by default (≤ on the left tail and in an interval, > on the
// right tail, < and > in two tails), since there the choice does not change the value.
struct Question {
  Form form = Form::Left;
  double a = 0.0;
  double b = 0.0;
  bool aIncluded = true;
  bool bIncluded = true;

  bool twoBounds() const { return form == Form::Interval || form == Form::TwoTails; }
};

// The default inclusions of a form, as a continuous distribution writes it: P(X ≤ a),
// P(X > a), P(a ≤ X ≤ b), P(X < a o X > b), P(X = a).
Question plainQuestion(Form form, double a, double b = 0.0);

// The question whose region is everything the question's region leaves out: P(X ≤ a) and
// P(X > a), P(a ≤ X ≤ b) and P(X < a o X > b), P(X = a) (its complement has no form of
// its own and is written 1 − P(X = a)).
Question complementOf(const Question& question);

// The question written out exactly as asked: "P(X ≤ 3)", "P(X < 3)", "P(40 ≤ X ≤ 60)",
// "P(X < 40 o X > 60)", "P(X = 3)".
std::string questionText(const Question& question);

// The complement's text: questionText(complementOf(q)), and "1 − P(X = 3)" for a point.
std::string complementText(const Question& question);

}  // namespace probkav
