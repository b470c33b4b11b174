#pragma once

#include <cmath>
#include <limits>
#include <utility>

#include <boost/math/tools/minima.hpp>

#include "doublelib/saddle_point.h"

namespace doublelib {

// Σ over j ≥ 0 of w_j·c(j), with w_j = e^(−λ)·λ^j/j! the Poisson weights of mean λ (in the
// saddle-point form of saddle_point.h: written plainly, −λ + j·ln λ − ln Γ(j + 1) loses about
// λ·2^−52 of its value, 1E−5 of the weights at λ = 5E9) and
// c(j) > 0 smooth in j (a central distribution function or density whose shape grows with j),
// given as `logTerm(u)` = ln c(u) at a real u ≥ 0 (−∞ where c(u) underflows). The noncentral
// chi-square and Snedecor distributions are such mixtures; summed term by term from the mode
// of the weights, as Boost does, they take about 80·√λ terms (milliseconds from λ = 1E5, and
// Boost's sum loses whole rows from λ = 5E9 on), and a far tail whose terms are carried far
// from that mode comes out 0.
//
// The peak of ln(w·c), as a function of a continuous u, is found first by Brent's method
// between λ ∓ 40·√λ (beyond them the weights are below 1E−340 of their largest). For a large
// λ the sum is then the integral of w(u)·c(u), w(u) = e^(−λ)·λ^u/Γ(u + 1): by Poisson's
// summation formula the two agree (1/Γ(u + 1) vanishes at the negative whole numbers) up to
// the Fourier transform of the integrand at 2π, about e^(−2π²s²) for a bell of width s: far
// below the rounding of the doubles once s ≥ 5 and the bell lies 30 widths clear of u = 0.
// The integral is the trapezoidal sum with a step of half the width, outwards from the peak.
// Otherwise the terms are summed one by one outwards from the whole number at the peak. NaN
// where the sum does not end within 20000 terms.
inline constexpr double kContinuousMixtureFrom = 1000.0;

template <class LogTerm>
double poissonMixture(double lambda, const LogTerm& logTerm) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();
  const auto M = [&](double u) {
    const double c = logTerm(u);
    if (!(c > kMinusInfinity)) return kMinusInfinity;
    return logPoissonWeight(u, lambda) + c;
  };
  // Brent's method on the standardized position s = (u − λ)/√λ, whose tolerance is relative
  // to s (relative to u it would exceed the whole span for λ beyond 1E25).
  const double root = std::sqrt(lambda);
  std::uintmax_t iterations = 200;
  const std::pair<double, double> found = boost::math::tools::brent_find_minima(
      [&](double s) { return -M(lambda + s * root); }, std::fmax(-40.0 - 40.0 / root, -root), 40.0 + 40.0 / root, 24,
      iterations);
  const double peak = std::fmax(0.0, lambda + found.first * root);
  const double top = -found.second;
  if (!std::isfinite(top)) return top == kMinusInfinity ? 0.0 : kNaN;

  // The sum of e^(M(u) − top) over u = start ± k·step, outwards in both directions until a
  // term no longer counts and is no larger than the one before.
  const auto sumOutwards = [&](double start, double step, int most) {
    double sum = std::exp(M(start) - top);
    for (const double direction : {-1.0, 1.0}) {
      double previous = std::numeric_limits<double>::infinity();
      for (int k = 1;; ++k) {
        const double u = start + direction * k * step;
        if (u < 0.0) break;
        if (k > most) return kNaN;
        const double term = std::exp(M(u) - top);
        sum += term;
        if (term < 1e-17 * sum && term <= previous) break;
        previous = term;
      }
    }
    return sum;
  };

  if (lambda >= kContinuousMixtureFrom) {
    // The width from the curvature at the peak, measured once at the weights' scale and once
    // at its own.
    double width = std::sqrt(lambda) / 4.0;
    for (int pass = 0; pass < 2 && width > 0.0; ++pass) {
      const double curvature = (2.0 * top - M(peak - width) - M(peak + width)) / (width * width);
      width = curvature > 0.0 && std::isfinite(curvature) ? 1.0 / std::sqrt(curvature) : 0.0;
    }
    if (width >= 5.0 && peak >= 30.0 * width) {
      const double h = width / 2.0;
      return std::exp(top + std::log(sumOutwards(peak, h, 1000) * h));
    }
  }
  return std::exp(top + std::log(sumOutwards(std::floor(peak), 1.0, 20000)));
}

}  // namespace doublelib
