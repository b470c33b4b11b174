#include "numlib/student_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/incomplete_beta.h"

namespace numlib {

namespace {

// F from I = I_X(½, Nu/2) = P(|T| ≤ |t|).
Counted<double> fromCentral(float t, Counted<double> I) {
  const double sign = t > 0.0f ? 1.0 : -1.0;
  I.value = sign * I.value * 0.5 + 0.5;
  return I;
}

// F from the two-sided tail P(|T| > |t|) = I_W(Nu/2, ½). Above 0 through I = 1 − tail and
// the same last step as from X. Below 0 F is half the tail itself, which keeps its relative
// precision: ½ − ½·(1 − tail) kept only 1E−16 of it, and nothing below that. The forms
// change over where W falls below ½, a single-precision number: every argument still on
// the side of X has a single-precision X of at most ½, below the exact 1 − W of any
// argument past the switch, so F does not fall there (beyond the rounding of the series).
Counted<double> fromTail(float t, Counted<double> tail) {
  if (t < 0.0f) {
    tail.value = 0.5 * tail.value;
    return tail;
  }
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
  if (W < kStudentComplement) return fromTail(t, evaluateDoubleArgument(student.tail, W));
  const float X = static_cast<float>(t2 / (t2 + Nu));
  return fromCentral(t, evaluate(student.beta, X));
}

double studentCdfOfDegrees(float t, float Nu) {
  const PreparedStudentCdf student = prepareStudentCdf(Nu);
  if (std::isnan(t) || !(Nu > 0.0f)) return std::numeric_limits<double>::quiet_NaN();
  if (t == 0.0f || std::isinf(t)) return evaluate(student, t).value;
  const double t2 = static_cast<double>(t) * t;
  const double W = Nu / (t2 + Nu);
  if (W < kStudentComplement) return evaluate(student, t).value;
  return fromCentral(t, evaluateDoubleArgument(student.beta, t2 / (t2 + Nu))).value;
}

}  // namespace numlib
