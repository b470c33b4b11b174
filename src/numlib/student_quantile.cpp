#include "numlib/student_quantile.h"

#include <cmath>
#include <limits>

#include "numlib/noise_bounds.h"
#include "numlib/normal_quantile.h"
#include "numlib/quantile_search.h"
#include "numlib/student_cdf.h"
#include "numlib/student_density.h"

namespace numlib {

namespace {

// Below 0 and where t² ≤ Nu, studentCdf is ½ − ½·I_X, whose absolute error is that of I_X
// next to 1: the rounding of its exponent ½·ln X + (Nu/2)·ln(1 − X) − ln B, a few units of
// 2^−52 of its terms (7E−15 at Nu = 200, t = −14.14). For large Nu that is all of a far tail
// (F(−9) at Nu = 200 is 9E−17 and reads 0). A fractile there that this error, divided by
// the density, moves by more than 2^−21 has no digits to show.
constexpr double kLargestMove = 0x1p-21;

double centralFormError(float Nu, float t) {
  const double t2 = static_cast<double>(t) * t;
  const double X = t2 / (t2 + Nu);
  return 0x1p-50 * (2.0 + Nu / 2.0 * std::fabs(std::log1p(-X)) + 0.5 * std::fabs(std::log(X)));
}

bool lowerTailResolved(float Nu, float t) {
  if (!(static_cast<double>(t) * t <= Nu) || t == 0.0f) return true;
  const float pi = static_cast<float>(4.0 * std::atan(1.0));
  const double density = studentRelativeDensity(t, Nu, studentModeDensity(Nu, pi));
  return centralFormError(Nu, t) <= kLargestMove * density;
}

}  // namespace

Counted<float> studentQuantileCounted(float Nu, float A) {
  if (!(Nu > 0.0f) || !(A > 0.0f) || !(A < 1.0f)) return {std::numeric_limits<float>::quiet_NaN(), 0};
  if (A == 0.5f) return {0.0f, 0};

  // The walk runs over the upper half, from the normal fractile of the upper probability
  // B = max(A, 1 − A) (1 − A in single precision: 8 where it rounds to 1). Below ½ it looks
  // for F(−t) = A itself, as the rising −F(−t) = −A: the level 1 − A rounded to single
  // precision has lost the digits of a small A (1 − 1E−6 is 0.99999899, so that Nu = 1 gave
  // −314138.4 for −318309.9).
  const bool upper = A > 0.5f;
  const float B = upper ? A : 1.0f - A;
  const Counted<float> t0 = normalQuantileCounted(B);
  QuantileSearch q;
  q.start = t0.value;
  q.step = t0.value;
  q.tolerance = 1e-5f;
  q.minimumStep = 1e-5f;
  q.noise = studentNoise(Nu);
  const PreparedStudentCdf F = prepareStudentCdf(Nu);
  auto lower = [&F](float u) { return -evaluate(F, -u).value; };
  Counted<float> t = upper ? findQuantile([&F](float u) { return evaluate(F, u).value; }, A, q)
                           : findQuantile(lower, -static_cast<double>(A), q);
  long work = t0.work + t.work;
  if (!upper && !lowerTailResolved(Nu, -t.value)) {
    // The walk met the central form's reading of a far tail, 0 or its rounding, as a
    // crossing: from the first float past t² = Nu outwards, the tail form keeps the digits
    // of a root that lies beyond. A root inside has no value.
    float switchPoint = static_cast<float>(std::sqrt(static_cast<double>(Nu)));
    while (!(static_cast<double>(switchPoint) * switchPoint > Nu)) switchPoint = std::nextafter(switchPoint, INFINITY);
    q.start = switchPoint;
    q.step = switchPoint;
    t = findQuantile(lower, -static_cast<double>(A), q);
    work += t.work;
    if (!lowerTailResolved(Nu, -t.value)) return {std::numeric_limits<float>::quiet_NaN(), work};
  }
  // 0.0f + keeps a zero result from coming back as −0.
  const float value = upper ? t.value : 0.0f + -t.value;
  return {value, work};
}

float studentQuantile(float Nu, float A) { return studentQuantileCounted(Nu, A).value; }

}  // namespace numlib
