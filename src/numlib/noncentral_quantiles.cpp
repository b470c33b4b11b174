/*
 * Inverts the noncentral chi-square, Snedecor and Student distribution functions by numerical
 * search. Each counted function checks A, prepares F once for its fixed parameters, probes it at 1
 * to reject unusable parameters, and passes findQuantile a start, a step and a noise bound. The
 * plain functions at the end return the same value without the count.
 */
#include "numlib/noncentral_quantiles.h"

#include <cmath>
#include <limits>

#include "numlib/log_gamma.h"
#include "numlib/noise_bounds.h"
#include "numlib/noncentral_chi_square_cdf.h"
#include "numlib/noncentral_snedecor_cdf.h"
#include "numlib/noncentral_student_cdf.h"
#include "numlib/quantile_search.h"

namespace numlib {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A NaN fails both comparisons, so it is refused along with 0, 1 and everything outside them.
bool isProbability(float A) { return A > 0.0f && A < 1.0f; }

// Start 0.001, first step 10, tolerance 1E−4, on the positive half-line.
QuantileSearch positiveSearch() {
  QuantileSearch q;
  q.start = 0.001f;
  q.step = 10.0f;
  q.tolerance = 1e-4f;
  q.positiveSupport = true;
  return q;
}

// The distribution function F of a prepared form, as the searches call it.
template <class Prepared>
auto valueOf(const Prepared& F) {
  // F is captured by reference, so the prepared form must outlive the search; each caller keeps it
  // as a local until findQuantile returns.
  return [&F](float u) { return evaluate(F, u).value; };
}

}  // namespace

Counted<float> noncentralChiSquareQuantileCounted(float NU, float Theta, float A) {
  if (!isProbability(A)) return {kNaN, 0};
  const PreparedNoncentralChiSquareCdf F = prepareNoncentralChiSquareCdf(NU, Theta);
  // The parameters are checked through F itself: a NaN at 1 means a bad NU or Theta, or Theta/2 of
  // 2^23 or more. This probe is not in the returned count.
  if (std::isnan(evaluate(F, 1.0f).value)) return {kNaN, 0};
  QuantileSearch q = positiveSearch();
  // The central shapes run from NU/2 up to about NU/2 + 2K.
  q.noise = largeShapeSeriesNoise(NU / 2.0f, NU / 2.0 + 2.0 * F.mode.K);
  return findQuantile(valueOf(F), A, q);
}

Counted<float> noncentralSnedecorQuantileCounted(float N1, float N2, float Theta, float A) {
  if (!isProbability(A)) return {kNaN, 0};
  const PreparedNoncentralSnedecorCdf F = prepareNoncentralSnedecorCdf(N1, N2, Theta);
  if (std::isnan(evaluate(F, 1.0f).value)) return {kNaN, 0};
  QuantileSearch q = positiveSearch();
  // The barriers fall at N2/N1 and 255·N2/N1: 2.5 and 637.5 for N1 = 4, N2 = 10.
  q.noise = snedecorNoise(std::fmin(N1, N2) / 2.0, (N1 + N2) / 2.0 + 2.0 * F.mode.K, N1, N2);
  return findQuantile(valueOf(F), A, q);
}

Counted<float> noncentralStudentQuantileCounted(float NU, float delta, float A) {
  if (!isProbability(A)) return {kNaN, 0};
  const PreparedNoncentralStudentCdf F = prepareNoncentralStudentCdf(NU, delta);
  if (std::isnan(evaluate(F, 1.0f).value)) return {kNaN, 0};

  float start;
  float step;
  // The mean is finite only for NU > 1 and the variance only for NU > 2, hence three ways to place
  // the start.
  if (NU > 1.0f) {
    // The ratio Γ((NU − 1)/2)/Γ(NU/2) is taken through logarithms because the gamma values
    // themselves overflow at large NU.
    const float c = static_cast<float>(std::exp(logGamma((NU - 1.0f) / 2.0f) - logGamma(NU / 2.0f)));
    const double mean = std::sqrt(NU / 2.0) * delta * c;
    if (NU <= 2.0f) {
      start = static_cast<float>(-10.0 * mean);
      step = std::fabs(start);
    } else {
      const double ratio = NU / (NU - 2.0);
      const float V = static_cast<float>(ratio + (NU / 2.0) * delta * delta * (ratio - static_cast<double>(c) * c));
      start = static_cast<float>(mean - 10.0 * std::sqrt(static_cast<double>(V)));
      step = static_cast<float>(10.0 * std::sqrt(static_cast<double>(V)));
    }
  } else {
    // Without a mean, delta is the centre: delta = 2 gives spread 3, start −28 and step 30, so
    // that start + step is delta again.
    const double spread = 1.0 + std::fabs(static_cast<double>(delta));
    start = static_cast<float>(delta - 10.0 * spread);
    step = static_cast<float>(10.0 * spread);
  }

  QuantileSearch q;
  q.start = start;
  q.step = step;
  q.tolerance = 1e-4f;
  // At delta = 0 with 1 < NU ≤ 2, start and step both come out as 0.
  q.minimumStep = 1.0f;
  q.noise = seriesNoise(std::fmin(0.5, NU / 2.0), NU / 2.0 + 2.0 * F.mode.K + 1.0);
  // seriesNoise serves here only to test the shape range; its 2^−30 is replaced by the wider
  // 2^−23. Outside that range the noise stays 0, meaning no known bound.
  if (q.noise.known()) q.noise.noise = kNoncentralStudentNoise;
  return findQuantile(valueOf(F), A, q);
}

float noncentralChiSquareQuantile(float NU, float Theta, float A) {
  return noncentralChiSquareQuantileCounted(NU, Theta, A).value;
}
float noncentralStudentQuantile(float NU, float delta, float A) {
  return noncentralStudentQuantileCounted(NU, delta, A).value;
}
float noncentralSnedecorQuantile(float N1, float N2, float Theta, float A) {
  return noncentralSnedecorQuantileCounted(N1, N2, Theta, A).value;
}

}  // namespace numlib
