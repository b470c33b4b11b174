#include "numlib/student_quantile.h"

#include <limits>

#include "numlib/noise_bounds.h"
#include "numlib/normal_quantile.h"
#include "numlib/quantile_search.h"
#include "numlib/student_cdf.h"

namespace numlib {

Counted<float> studentQuantileCounted(float Nu, float A) {
  if (!(Nu > 0.0f) || !(A > 0.0f) || !(A < 1.0f)) return {std::numeric_limits<float>::quiet_NaN(), 0};
  if (A == 0.5f) return {0.0f, 0};

  const float B = A < 0.5f ? 1.0f - A : A;
  // Below about 3E−8 the upper probability 1 − A rounds to 1 in single precision: the walk
  // would look for F = 1, which only the rounding of F reaches, and its answer would be that
  // of no level at all.
  if (B == 1.0f) return {std::numeric_limits<float>::quiet_NaN(), 0};
  const Counted<float> t0 = normalQuantileCounted(B);
  QuantileSearch q;
  q.start = t0.value;
  q.step = t0.value;
  q.tolerance = 1e-5f;
  q.minimumStep = 1e-5f;
  q.noise = studentNoise(Nu);
  const PreparedStudentCdf F = prepareStudentCdf(Nu);
  const Counted<float> t = findQuantile([&F](float u) { return evaluate(F, u).value; }, B, q);
  // 0.0f + keeps a zero result from coming back as −0.
  const float value = A > 0.5f ? t.value : 0.0f + -t.value;
  return {value, t0.work + t.work};
}

float studentQuantile(float Nu, float A) { return studentQuantileCounted(Nu, A).value; }

}  // namespace numlib
