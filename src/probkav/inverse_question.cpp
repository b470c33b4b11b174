#include "probkav/inverse_question.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "dialogue/shortest_text.h"
#include "dialogue/significant_text.h"
#include "doublelib/table_quantiles.h"
#include "probkav/distribution_text.h"
#include "probkav/probability_answer.h"

namespace probkav {

namespace {

using doublelib::Tail;
using doublelib::Value;

constexpr int kSignificant = 7;

std::string number(double v) { return dialogue::significantText(v, kSignificant); }
std::string typed(double v) { return dialogue::shortestText(v); }

std::string probabilityOfText(const ChosenDistribution& d, const Question& q) {
  return probabilityLine(questionText(q), answerOf(d, q).probability);
}

InverseAnswer none(std::string why) { return {.found = false, .lines = {std::move(why)}, .question = {}, .exact = {}}; }

// Which bounds of a question the answer solved for.
enum class Solved { A, B, Both };

// A bound solved for, as the graph and its question show it: with the fewest significant
// digits (7 at the least) at which the answer prints the same probability and complement as at
// the bound found, so that every line is true of the bound it shows and none needs 17 digits.
void shortenBound(const ChosenDistribution& d, Question& q, double Question::*bound) {
  const auto printed = [&](const Question& asked) {
    const Answer answer = answerOf(d, asked);
    return probabilityText(answer.probability) + " " + probabilityText(answer.complement);
  };
  const std::string wanted = printed(q);
  Question shown = q;
  for (int digits = kSignificant; digits < 17; ++digits) {
    shown.*bound = std::strtod(dialogue::significantText(q.*bound, digits).c_str(), nullptr);
    if (shown.a <= shown.b || !shown.twoBounds()) {
      if (printed(shown) == wanted) {
        q = shown;
        return;
      }
    }
  }
}

InverseAnswer found(const ChosenDistribution& d, Question q, std::vector<std::string> lines, Solved solved) {
  const Question exact = q;
  if (!d.discrete()) {
    if (solved != Solved::B) shortenBound(d, q, &Question::a);
    if (solved != Solved::A) shortenBound(d, q, &Question::b);
  }
  lines.push_back(probabilityOfText(d, q));
  return {.found = true, .lines = std::move(lines), .question = q, .exact = exact};
}

// Why there is no quantile: the tail does not reach A anywhere inside the double range (the
// value lies beyond it); or no double holds it (the tail leaps past A between two neighbouring
// doubles) or the library gave no value on the way.
InverseAnswer noQuantile(const ChosenDistribution& d, double A, Tail tail) {
  const catalogue::Distribution& dist = *d.distribution;
  const bool lower = tail == Tail::Lower;
  // The tail at the largest and the smallest double of the support.
  const double high = std::isfinite(d.support.upper) ? d.support.upper : DBL_MAX;
  const double low = std::isfinite(d.support.lower) ? std::nextafter(d.support.lower, HUGE_VAL) : -DBL_MAX;
  const Value atHigh = lower ? lowerTail(d, high, true) : upperTail(d, high, false);
  const Value atLow = lower ? lowerTail(d, low, true) : upperTail(d, low, false);
  const std::string sign = lower ? " ≤ " : " > ";
  const auto beyond = [&](double x, const Value& v) {
    return none(withSymbols("No hay {v} dentro del rango de la doble precisión: P(X", dist) + sign +
                number(x) + ") = " + number(*v) + ".");
  };
  if (atHigh && (lower ? *atHigh < A : *atHigh > A)) return beyond(high, atHigh);
  if (atLow && (lower ? *atLow > A : *atLow < A)) return beyond(low, atLow);
  return none(withSymbols("No se encontró {v}: ningún valor de doble precisión da P(X", dist) + sign +
              std::string(dist.variable) + ") = " + typed(A) + (lower ? ", o la biblioteca no da F en el camino."
                                                                      : ", o la biblioteca no da G en el camino."));
}

InverseAnswer leftQuantile(const ChosenDistribution& d, double A) {
  const Value x = tailQuantile(d, A, Tail::Lower);
  if (!x) return noQuantile(d, A, Tail::Lower);
  const std::string v(d.distribution->variable);
  if (!d.discrete()) {
    return found(d, plainQuestion(Form::Left, *x), {v + " = " + number(*x) + "  con P(X ≤ " + v + ") = " + typed(A)},
                 Solved::A);
  }
  // The two whole values on either side of A: P(X ≤ r − 1) < A ≤ P(X ≤ r).
  const Question below{.form = Form::Left, .a = *x - 1.0};
  const Question at{.form = Form::Left, .a = *x};
  return found(d, at,
               {v + " = " + variableValueText(*x) + ": el menor " + v + " con P(X ≤ " + v + ") ≥ " + typed(A),
                probabilityOfText(d, below) + " < " + typed(A)},
               Solved::A);
}

InverseAnswer rightQuantile(const ChosenDistribution& d, double A) {
  const Value x = tailQuantile(d, A, Tail::Upper);
  if (!x) return noQuantile(d, A, Tail::Upper);
  const std::string v(d.distribution->variable);
  if (!d.discrete()) {
    return found(d, plainQuestion(Form::Right, *x), {v + " = " + number(*x) + "  con P(X > " + v + ") = " + typed(A)},
                 Solved::A);
  }
  const Question below = plainQuestion(Form::Right, *x - 1.0);
  return found(d, plainQuestion(Form::Right, *x),
               {v + " = " + variableValueText(*x) + ": el menor " + v + " con P(X > " + v + ") ≤ " + typed(A),
                probabilityOfText(d, below) + " > " + typed(A)},
               Solved::A);
}

InverseAnswer central(const ChosenDistribution& d, double c) {
  const double tail = (1.0 - c) / 2.0;
  const Value a = tailQuantile(d, tail, Tail::Lower);
  if (!a) return noQuantile(d, tail, Tail::Lower);
  const Value b = tailQuantile(d, tail, Tail::Upper);
  if (!b) return noQuantile(d, tail, Tail::Upper);
  const Question q = plainQuestion(Form::Interval, *a, *b);
  if (!d.discrete()) {
    return found(d, q, {"a = " + number(*a) + "  b = " + number(*b) + "  con colas iguales de " + number(tail)},
                 Solved::Both);
  }
  // Each tail outside [a, b] at most (1 − c)/2, so that the interval holds at least c.
  return found(d, q,
               {"a = " + variableValueText(*a) + "  b = " + variableValueText(*b) + ": colas de a lo sumo " +
                    number(tail) + " cada una",
                probabilityOfText(d, {.form = Form::Left, .a = *a, .aIncluded = false}) + "   " +
                    probabilityOfText(d, plainQuestion(Form::Right, *b))},
               Solved::Both);
}

// b with P(a ≤ X ≤ b) = c: P(X > b) = P(X ≥ a) − c, solved on the smaller tail.
InverseAnswer fromLower(const ChosenDistribution& d, double a, double c) {
  const Value atOrAbove = upperTail(d, a, true);
  const Value below = lowerTail(d, a, false);
  if (!atOrAbove || !below) return none("No se encontró b: la biblioteca no da F o G en a.");
  if (*atOrAbove - c <= 0.0) {
    return none("No hay b: P(X ≥ " + typed(a) + ") = " + number(*atOrAbove) + " no llega a " + typed(c) + ".");
  }
  const double rest = *atOrAbove - c;
  const Value b = rest <= 0.5 ? tailQuantile(d, rest, Tail::Upper) : tailQuantile(d, *below + c, Tail::Lower);
  if (!b) return none("No se encontró b: la biblioteca no da F o G en el camino.");
  const Question q = plainQuestion(Form::Interval, a, *b);
  if (!d.discrete()) {
    return found(d, q, {"b = " + number(*b) + "  con P(" + typed(a) + " ≤ X ≤ b) = " + typed(c)}, Solved::B);
  }
  std::vector<std::string> lines = {"b = " + variableValueText(*b) + ": el menor b con P(" + typed(a) +
                                    " ≤ X ≤ b) ≥ " + typed(c)};
  if (*b - 1.0 >= a) lines.push_back(probabilityOfText(d, plainQuestion(Form::Interval, a, *b - 1.0)) + " < " + typed(c));
  return found(d, q, std::move(lines), Solved::B);
}

// a with P(a ≤ X ≤ b) = c: P(X < a) = P(X ≤ b) − c, solved on the smaller tail.
InverseAnswer fromUpper(const ChosenDistribution& d, double b, double c) {
  const Value atOrBelow = lowerTail(d, b, true);
  const Value above = upperTail(d, b, false);
  if (!atOrBelow || !above) return none("No se encontró a: la biblioteca no da F o G en b.");
  if (*atOrBelow - c <= 0.0) {
    return none("No hay a: P(X ≤ " + typed(b) + ") = " + number(*atOrBelow) + " no llega a " + typed(c) + ".");
  }
  const double rest = *atOrBelow - c;
  if (!d.discrete()) {
    const Value a = rest <= 0.5 ? tailQuantile(d, rest, Tail::Lower) : tailQuantile(d, *above + c, Tail::Upper);
    if (!a) return none("No se encontró a: la biblioteca no da F o G en el camino.");
    return found(d, plainQuestion(Form::Interval, *a, b),
                 {"a = " + number(*a) + "  con P(a ≤ X ≤ " + typed(b) + ") = " + typed(c)}, Solved::A);
  }
  // The largest a with P(X < a) ≤ rest: one above the largest r with P(X ≤ r) ≤ rest.
  const Value r = tailQuantile(d, rest, Tail::Lower);  // the smallest r with P(X ≤ r) ≥ rest
  if (!r) return none("No se encontró a: la biblioteca no da F en el camino.");
  const Value atR = lowerTail(d, *r, true);
  if (!atR) return none("No se encontró a: la biblioteca no da F en el camino.");
  const double a = *atR <= rest ? *r + 1.0 : *r;
  std::vector<std::string> lines = {"a = " + variableValueText(a) + ": el mayor a con P(a ≤ X ≤ " + typed(b) +
                                    ") ≥ " + typed(c)};
  if (a + 1.0 <= b) lines.push_back(probabilityOfText(d, plainQuestion(Form::Interval, a + 1.0, b)) + " < " + typed(c));
  return found(d, plainQuestion(Form::Interval, a, b), std::move(lines), Solved::A);
}

}  // namespace

InverseAnswer answerInverse(const ChosenDistribution& chosen, const InverseQuestion& q) {
  switch (q.form) {
    case InverseForm::LeftQuantile: return leftQuantile(chosen, q.probability);
    case InverseForm::RightQuantile: return rightQuantile(chosen, q.probability);
    case InverseForm::Central: return central(chosen, q.probability);
    case InverseForm::FromLower: return fromLower(chosen, q.given, q.probability);
    case InverseForm::FromUpper: return fromUpper(chosen, q.given, q.probability);
  }
  return {};
}

}  // namespace probkav
