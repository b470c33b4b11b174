#include "numlib/student_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/incomplete_beta.h"

namespace numlib {

Counted<double> studentCdfCounted(float t, float Nu) {
  if (std::isnan(t) || !(Nu > 0.0f)) return {std::numeric_limits<double>::quiet_NaN(), 0};
  if (t == 0.0f) return {0.5, 0};
  if (std::isinf(t)) return {t > 0.0f ? 1.0 : 0.0, 0};
  const double t2 = std::pow(static_cast<double>(t), 2.0);
  const float X = static_cast<float>(t2 / (t2 + Nu));
  const Counted<double> I = incompleteBetaCounted(X, 0.5f, Nu / 2.0f);
  const double sign = t > 0.0f ? 1.0 : -1.0;
  return {sign * I.value * 0.5 + 0.5, I.work};
}

double studentCdf(float t, float Nu) { return studentCdfCounted(t, Nu).value; }

PreparedStudentCdf prepareStudentCdf(float Nu) { return {Nu, prepareIncompleteBeta(0.5f, Nu / 2.0f)}; }

Counted<double> evaluate(const PreparedStudentCdf& student, float t) {
  const float Nu = student.Nu;
  if (std::isnan(t) || !(Nu > 0.0f)) return {std::numeric_limits<double>::quiet_NaN(), 0};
  if (t == 0.0f) return {0.5, 0};
  if (std::isinf(t)) return {t > 0.0f ? 1.0 : 0.0, 0};
  const double t2 = std::pow(static_cast<double>(t), 2.0);
  const float X = static_cast<float>(t2 / (t2 + Nu));
  const Counted<double> I = evaluate(student.beta, X);
  const double sign = t > 0.0f ? 1.0 : -1.0;
  return {sign * I.value * 0.5 + 0.5, I.work};
}

}  // namespace numlib
