#include "numlib/student_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/beta_complement.h"
#include "numlib/incomplete_beta.h"

namespace numlib {

namespace {

// F from I = I_X(½, Nu/2) = P(|T| ≤ |t|).
Counted<double> fromCentral(float t, Counted<double> I) {
  const double sign = t > 0.0f ? 1.0 : -1.0;
  I.value = sign * I.value * 0.5 + 0.5;
  return I;
}

// F from the two-sided tail P(|T| > |t|) = I_W(Nu/2, ½), through I = 1 − tail and the
// same last step as from X: the two forms then meet without a step down where they change
// over (see beta_complement.h).
Counted<double> fromTail(float t, Counted<double> tail) {
  tail.value = 1.0 - tail.value;
  return fromCentral(t, tail);
}

}  // namespace

Counted<double> studentCdfCounted(float t, float Nu) { return evaluate(prepareStudentCdf(Nu), t); }

double studentCdf(float t, float Nu) { return studentCdfCounted(t, Nu).value; }

PreparedStudentCdf prepareStudentCdf(float Nu) {
  PreparedStudentCdf student;
  student.Nu = Nu;
  student.beta = prepareIncompleteBeta(0.5f, Nu / 2.0f);
  student.tail = exchangeShapes(student.beta);
  return student;
}

Counted<double> evaluate(const PreparedStudentCdf& student, float t) {
  const float Nu = student.Nu;
  if (std::isnan(t) || !(Nu > 0.0f)) return {std::numeric_limits<double>::quiet_NaN(), 0};
  if (t == 0.0f) return {0.5, 0};
  if (std::isinf(t)) return {t > 0.0f ? 1.0 : 0.0, 0};
  const double t2 = std::pow(static_cast<double>(t), 2.0);
  const double W = Nu / (t2 + Nu);
  if (W < kSmallComplement) return fromTail(t, evaluateDoubleArgument(student.tail, W));
  const float X = static_cast<float>(t2 / (t2 + Nu));
  return fromCentral(t, evaluate(student.beta, X));
}

}  // namespace numlib
