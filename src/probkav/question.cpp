/*
 * Builds questions with their default end signs, turns them into their complements and writes them
 * as text. The inclusion flags carry the exact region: complementOf flips them along with the
 * form, and questionText reads them to choose between strict and non-strict signs.
 */
#include "probkav/question.h"

#include "probkav/chosen_distribution.h"

namespace probkav {

namespace {

std::string lowerSign(bool included) { return included ? " ≤ " : " < "; }
std::string upperSign(bool included) { return included ? " ≥ " : " > "; }

}  // namespace

Question plainQuestion(Form form, double a, double b) {
  Question q{.form = form, .a = a, .b = b};
  switch (form) {
    case Form::Left: q.aIncluded = true; break;
    case Form::Right: q.aIncluded = false; break;
    case Form::Interval: q.aIncluded = q.bIncluded = true; break;
    case Form::TwoTails: q.aIncluded = q.bIncluded = false; break;
    case Form::Point: q.aIncluded = true; break;
  }
  return q;
}

Question complementOf(const Question& q) {
  Question c = q;
  // An end held by the region is left out of its complement, so the flags flip with the form: 40 ≤
  // X ≤ 60 becomes X < 40 o X > 60, and a second call gives the first question back.
  c.aIncluded = !q.aIncluded;
  c.bIncluded = !q.bIncluded;
  switch (q.form) {
    case Form::Left: c.form = Form::Right; break;
    case Form::Right: c.form = Form::Left; break;
    case Form::Interval: c.form = Form::TwoTails; break;
    case Form::TwoTails: c.form = Form::Interval; break;
    case Form::Point: c.aIncluded = q.aIncluded; break;
  }
  return c;
}

std::string questionText(const Question& q) {
  const std::string a = variableValueText(q.a);
  const std::string b = variableValueText(q.b);
  switch (q.form) {
    case Form::Left: return "P(X" + lowerSign(q.aIncluded) + a + ")";
    case Form::Right: return "P(X" + upperSign(q.aIncluded) + a + ")";
    case Form::Interval: return "P(" + a + lowerSign(q.aIncluded) + "X" + lowerSign(q.bIncluded) + b + ")";
    case Form::TwoTails: return "P(X" + lowerSign(q.aIncluded) + a + " o X" + upperSign(q.bIncluded) + b + ")";
    case Form::Point: return "P(X = " + a + ")";
  }
  return {};
}

std::string complementText(const Question& q) {
  // complementOf leaves a point as the same point, so without this test the complement of P(X = 3)
  // would read P(X = 3) again.
  if (q.form == Form::Point) return "1 - " + questionText(q);
  return questionText(complementOf(q));
}

}  // namespace probkav
