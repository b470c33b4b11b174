#pragma once

// The library's quantiles as literal walks: each quantile's own start, first step and
// tolerance, searched by the step-halving search (through findQuantile without a noise
// bound, so that every position the walk visits is evaluated) over the plain distribution
// function. The tests compare the library's quantiles, which skip the positions whose sign
// is certain, with these bit for bit; nothing here shares the code that skips.

#include <cmath>
#include <limits>

#include "numlib/numlib.h"
#include "numlib/quantile_search.h"

namespace literal {

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

template <class Cdf>
float walk(Cdf cdf, double A, float start, float step, float tolerance, bool positive = true,
           numlib::StopRule rule = numlib::StopRule::Below, float minimumStep = 0.0f) {
  numlib::QuantileSearch q;
  q.start = start;
  q.step = step;
  q.tolerance = tolerance;
  q.stopRule = rule;
  q.positiveSupport = positive;
  q.minimumStep = minimumStep;
  q.noise = numlib::NoiseBound{};  // no bound: every position is evaluated
  return numlib::findQuantile(cdf, A, q).value;
}

// From −8 with first step 1, tolerance 1E−6 and single-precision differences.
inline float normalQuantile(float A) {
  if (!(A > 0.0f) || !(A <= 1.0f)) return kNaN;
  numlib::SearchSettings s;
  s.start = -8.0f;
  s.step = 1.0f;
  s.tolerance = 1e-6f;
  s.differences = numlib::Differences::Single;
  s.trend = numlib::Trend::Rising;
  s.maxEvaluations = 200;
  const numlib::SearchResult r = stepHalvingSearch(numlib::normalCdf, A, s);
  return r.usable() ? r.position : kNaN;
}

inline float studentQuantile(float Nu, float A) {
  if (!(Nu > 0.0f) || !(A > 0.0f) || !(A < 1.0f)) return kNaN;
  if (A == 0.5f) return 0.0f;
  // Over the upper half: F(t) = A above ½, the rising −F(−t) = −A below.
  const float B = A < 0.5f ? 1.0f - A : A;
  const float t0 = normalQuantile(B);
  if (A > 0.5f) {
    return walk([Nu](float u) { return numlib::studentCdf(u, Nu); }, A, t0, t0, 1e-5f, false, numlib::StopRule::Below,
                1e-5f);
  }
  auto lower = [Nu](float u) { return -numlib::studentCdf(-u, Nu); };
  // The absolute accuracy of F where t² ≤ Nu, 2^−50·(2 + (Nu/2)·|ln(1 − X)| + ½·|ln X|), over
  // the density, at most 2^−21.
  auto resolved = [Nu](float u) {
    const double t2 = static_cast<double>(u) * u;
    if (!(t2 <= Nu) || u == 0.0f) return true;
    const double X = t2 / (t2 + Nu);
    const double error = 0x1p-50 * (2.0 + Nu / 2.0 * std::fabs(std::log1p(-X)) + 0.5 * std::fabs(std::log(X)));
    const float pi = static_cast<float>(4.0 * std::atan(1.0));
    return error <= 0x1p-21 * numlib::studentRelativeDensity(u, Nu, numlib::studentModeDensity(Nu, pi));
  };
  float t = walk(lower, -static_cast<double>(A), t0, t0, 1e-5f, false, numlib::StopRule::Below, 1e-5f);
  if (!resolved(t)) {
    // Again from the first float past t² = Nu.
    float s = static_cast<float>(std::sqrt(static_cast<double>(Nu)));
    while (!(static_cast<double>(s) * s > Nu)) s = std::nextafter(s, INFINITY);
    t = walk(lower, -static_cast<double>(A), s, s, 1e-5f, false, numlib::StopRule::Below, 1e-5f);
    if (!resolved(t)) return kNaN;
  }
  return 0.0f + -t;
}

inline float snedecorQuantile(float N1, float N2, float A) {
  if (!(N1 > 0.0f) || !(N2 > 0.0f) || !(A > 0.0f) || !(A < 1.0f)) return kNaN;
  return walk([N1, N2](float y) { return numlib::snedecorCdf(y, N1, N2); }, A, 0.01f, 10.0f, 1e-4f);
}

inline double betaQuantile(float a, float b, float A) {
  if (!(a > 0.0f) || !(b > 0.0f) || !(A >= 0.0f) || !(A <= 1.0f)) return std::numeric_limits<double>::quiet_NaN();
  return walk([a, b](float x) { return numlib::incompleteBeta(x, a, b); }, A, 0.0f, 0.1f, 1e-6f, true,
              numlib::StopRule::AtOrBelow);
}

// Half the Wilson–Hilferty value at the normal fractile z, or half of
// 2·(A·Γ(Nu/2 + 1))^(2/Nu) where that value is not positive or below 1/2048 of it, searched
// for the level A held in double precision; beyond 2^25 degrees of freedom the
// Wilson–Hilferty value itself.
inline float chiSquareWalk(float Nu, double A, float z) {
  const double cn = static_cast<double>(0.22222222f) / Nu;
  const float x0 = static_cast<float>(Nu * std::pow(1.0 - cn + z * std::sqrt(cn), 3.0));
  const float shape = Nu / 2.0f;
  if (shape > 16777216.0f) return x0 > 0.0f && std::isfinite(x0) ? x0 : kNaN;
  const double low = 2.0 * std::exp((std::log(A) + numlib::logGamma(shape + 1.0f)) / shape);
  float start = x0 / 2.0f;
  float tolerance = 1e-5f;
  if (!(x0 > 0.0f) || !std::isfinite(x0) || (std::isfinite(low) && start < low / 2048.0)) {
    start = static_cast<float>(low / 2.0);
    tolerance = std::fmin(1e-5f, start * 0x1p-20f);
  }
  return walk([shape](float u) { return numlib::gammaCdf(u, shape, 0.5f); }, A, start, start, tolerance);
}

inline float chiSquareQuantile(float Nu, float A) {
  if (!(Nu > 0.0f) || std::isinf(Nu) || !(A > 0.0f) || !(A < 1.0f)) return kNaN;
  return chiSquareWalk(Nu, A, normalQuantile(A));
}

// The level 1 − Q in double precision; the start from the normal fractile of that level
// rounded to single precision, or from −z of Q where it rounds to 1.
inline float chiSquareUpperQuantile(float Nu, float Q) {
  if (!(Nu > 0.0f) || std::isinf(Nu) || !(Q > 0.0f) || !(Q < 1.0f)) return kNaN;
  const double level = 1.0 - static_cast<double>(Q);
  const float single = static_cast<float>(level);
  return chiSquareWalk(Nu, level, single < 1.0f ? normalQuantile(single) : -normalQuantile(Q));
}

inline float noncentralChiSquareQuantile(float NU, float Theta, float A) {
  if (!(A > 0.0f && A < 1.0f) || std::isnan(numlib::noncentralChiSquareCdf(1.0f, NU, Theta))) return kNaN;
  return walk([NU, Theta](float y) { return numlib::noncentralChiSquareCdf(y, NU, Theta); }, A, 0.001f, 10.0f, 1e-4f);
}

inline float noncentralSnedecorQuantile(float N1, float N2, float Theta, float A) {
  if (!(A > 0.0f && A < 1.0f) || std::isnan(numlib::noncentralSnedecorCdf(1.0f, N1, N2, Theta))) return kNaN;
  return walk([N1, N2, Theta](float y) { return numlib::noncentralSnedecorCdf(y, N1, N2, Theta); }, A, 0.001f, 10.0f,
              1e-4f);
}

// Ten spread measures below the mean (NU > 2), −10 times the mean (1 < NU ≤ 2), or
// δ − 10·(1 + |δ|) (NU ≤ 1), with the distance to the start as the first step.
inline float noncentralStudentQuantile(float NU, float delta, float A) {
  if (!(A > 0.0f && A < 1.0f) || std::isnan(numlib::noncentralStudentCdf(1.0f, NU, delta))) return kNaN;
  float start;
  float step;
  if (NU > 1.0f) {
    const float c = static_cast<float>(std::exp(numlib::logGamma((NU - 1.0f) / 2.0f) - numlib::logGamma(NU / 2.0f)));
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
    const double spread = 1.0 + std::fabs(static_cast<double>(delta));
    start = static_cast<float>(delta - 10.0 * spread);
    step = static_cast<float>(10.0 * spread);
  }
  return walk([NU, delta](float t) { return numlib::noncentralStudentCdf(t, NU, delta); }, A, start, step, 1e-4f, false,
              numlib::StopRule::Below, 1.0f);
}

}  // namespace literal
