#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "numlib/step_halving_refinement.h"
#include "numlib/step_halving_search.h"

namespace solvers {

// The relative error of the distribution functions the searches narrow their roots with, on
// the smaller of F and 1 − F, with a margin: their series stop at 1E−13 of the sum.
inline constexpr double kRelativeNoise = 1e-12;

// The root of A = F(u) that one of the calculator's upward searches has found, narrowed to
// two neighbouring floats: `below`, the last position on the start's side of A (the
// search's own kind of answer), and `above`, the next float, on the other side. The root
// itself lies between them; `estimate` places it there by linear interpolation of A − F,
// and [low, high] is the part of [below, above] it may lie in: the estimate, give or take
// what the error of F (kRelativeNoise of the smaller of A and 1 − A) moves it by across
// the spacing, and for the curvature of F half what the second divided differences through
// the floats next to the two say the line misplaces it by, at least 1/4096 of the spacing;
// where that curvature is not small (F far from straight across the spacing, as where it
// rises from 0 to 1 within three floats), the whole of [below, above]. Whether each float's check
// line shows A (A − F within the line's tolerance) is kept, for the lines that choose which
// to show.
struct FloatRoot {
  float below = 0.0f;
  float above = 0.0f;
  double estimate = 0.0;
  double low = 0.0;
  double high = 0.0;
  bool belowAgrees = false;
  bool aboveAgrees = false;

  // No float gives A on the check line: F jumps over it between the two.
  bool betweenFloats() const { return !belowAgrees && !aboveAgrees; }
  // The float the search answers with: below, or above where only its check line agrees.
  float answer() const { return belowAgrees || !aboveAgrees ? below : above; }
};

// A float next to the two a root lies between, and A − F there, for the curvature of F.
struct NeighbourValue {
  float at = std::numeric_limits<float>::quiet_NaN();
  double d = std::numeric_limits<double>::quiet_NaN();
};

// The root between `below` (A − F = dBelow) and the float above it (dAbove), with check lines
// that show A within `agreement`; `before` and `after` are the floats next to the two on
// either side, where F has a value there.
inline FloatRoot placeRoot(double A, float below, double dBelow, double dAbove, double agreement,
                           NeighbourValue before = {}, NeighbourValue after = {}) {
  FloatRoot root;
  root.below = below;
  root.belowAgrees = std::fabs(dBelow) <= agreement;
  if (dBelow == 0.0) {
    // An exact root.
    root.above = below;
    root.aboveAgrees = true;
    root.estimate = root.low = root.high = below;
    return root;
  }
  const float above = std::nextafter(below, std::numeric_limits<float>::infinity());
  root.above = above;
  root.aboveAgrees = std::fabs(dAbove) <= agreement;
  const double spacing = static_cast<double>(above) - below;
  if (std::isnan(dAbove) || !(dAbove == 0.0 || (dAbove > 0.0) != (dBelow > 0.0))) {
    // Rounding in F hides the change of sign at this scale: the root lies about here, and
    // the lines may rely on no more than the two floats and the next one.
    root.estimate = above;
    root.low = below;
    root.high = above + spacing;
    return root;
  }
  root.estimate = below + spacing * (dBelow / (dBelow - dAbove));
  const double noise = kRelativeNoise * std::min(std::fabs(A), std::fabs(1.0 - A));
  const double rise = std::fabs(dBelow - dAbove);
  // The second divided differences of A − F on the spacing's scale, through a neighbour at
  // t spacings from below: a straight line misplaces the root by at most an eighth of the
  // second derivative, twice such a difference, over the rise.
  double curvature = 1.0 / 2048.0;
  for (const NeighbourValue& n : {before, after}) {
    if (!std::isfinite(n.at) || !std::isfinite(n.d)) continue;
    const double t = (static_cast<double>(n.at) - below) / spacing;
    const double difference = ((n.d - dAbove) / (t - 1.0) - (dAbove - dBelow)) / t;
    curvature = std::max(curvature, std::fabs(difference) / rise);
  }
  if (!(curvature <= 1.0 / 64.0)) {
    root.low = below;
    root.high = above;
    return root;
  }
  const double margin = spacing * std::min(1.0, noise / rise + curvature / 2.0);
  root.low = std::max(static_cast<double>(below), root.estimate - margin);
  root.high = std::min(static_cast<double>(above), root.estimate + margin);
  return root;
}

// The spacing of floats at u (the smallest subnormal at 0).
inline float floatSpacing(float u) {
  const float magnitude = std::fabs(u);
  return std::nextafter(magnitude, std::numeric_limits<float>::infinity()) - magnitude;
}

// The root of A = F(u), F monotone (rising or not), narrowed to neighbouring floats from a
// search's answer `guess`, good to about `step`: from the guess it steps towards the root,
// doubling the step, until A − F changes sign, then halves the bracket down to two
// neighbouring floats: a few evaluations to bracket and one per bit between the step and
// the spacing of floats. `agreement` is the largest |A − F| a check line shows as A.
// Nothing where F has no value on the way, or where no change of sign lies within 60
// doublings (or within [lowest, highest]).
template <class F>
std::optional<FloatRoot> narrowMonotoneRoot(F&& function, double A, float guess, float step, bool rising,
                                            double agreement = std::numeric_limits<double>::infinity(),
                                            float lowest = -std::numeric_limits<float>::infinity(),
                                            float highest = std::numeric_limits<float>::infinity()) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  if (!std::isfinite(guess)) return std::nullopt;
  const double dGuess = A - static_cast<double>(function(guess));
  if (std::isnan(dGuess)) return std::nullopt;
  if (dGuess == 0.0) return placeRoot(A, guess, 0.0, 0.0, agreement);
  // Below the root A − F has the sign it has at small u: positive for a rising F.
  auto below = [rising](double d) { return rising ? d > 0.0 : d < 0.0; };
  const bool up = below(dGuess);
  float lo = guess, hi = guess;
  double dLo = dGuess, dHi = dGuess;
  float s = std::fmax(std::fabs(step), floatSpacing(guess));
  bool bracketed = false;
  for (int k = 0; k < 60 && !bracketed; ++k, s *= 2.0f) {
    float v = up ? hi + s : lo - s;
    if (up && v > highest) v = highest;
    if (!up && v < lowest) v = lowest;
    if (!std::isfinite(v) || v == (up ? hi : lo)) return std::nullopt;
    const double dv = A - static_cast<double>(function(v));
    if (std::isnan(dv)) return std::nullopt;
    if (up == below(dv)) {
      // Still on the guess's side of the root.
      (up ? lo : hi) = v;
      (up ? dLo : dHi) = dv;
      (up ? hi : lo) = v;
    } else {
      (up ? hi : lo) = v;
      (up ? dHi : dLo) = dv;
      bracketed = true;
    }
  }
  if (!bracketed) return std::nullopt;
  // lo lies below the root, hi at it or above.
  while (std::nextafter(lo, kInf) < hi) {
    float mid = static_cast<float>(lo + (static_cast<double>(hi) - lo) / 2.0);
    if (mid <= lo) mid = std::nextafter(lo, kInf);
    if (mid >= hi) mid = std::nextafter(hi, -kInf);
    const double dm = A - static_cast<double>(function(mid));
    if (std::isnan(dm)) return std::nullopt;
    if (below(dm)) {
      lo = mid;
      dLo = dm;
    } else {
      hi = mid;
      dHi = dm;
    }
  }
  // The floats next to the two, for the curvature, where they lie in the range.
  auto neighbour = [&](float u) {
    return std::isfinite(u) && u >= lowest && u <= highest ? NeighbourValue{u, A - static_cast<double>(function(u))}
                                                           : NeighbourValue{};
  };
  if (dLo == 0.0) return placeRoot(A, lo, dLo, dHi, agreement);
  return placeRoot(A, lo, dLo, dHi, agreement, neighbour(std::nextafter(lo, -kInf)),
                   neighbour(std::nextafter(hi, kInf)));
}

// The root of an upward search's answer (the last position below the root, which lies in
// [position, position + bracket] for the function it ran on): halved on with that function,
// `specified`, down to the spacing of floats (numlib::refineBelowTolerance), then narrowed
// with the true function `exact` from there (narrowMonotoneRoot, which walks on should the
// true root lie elsewhere). The cheap function does most of the halving, the true one the
// last few floats; the halvings are counted in result.evaluations.
template <class F, class Exact>
std::optional<FloatRoot> narrowSearchRoot(F&& specified, Exact&& exact, double A, numlib::SearchResult& result,
                                          float bracket, bool rising, double agreement, float lowest = 0.0f,
                                          float highest = std::numeric_limits<float>::infinity()) {
  const float answer = result.position;
  numlib::refineBelowTolerance(specified, A, result, bracket);
  const float guess = result.outcome == numlib::SearchOutcome::Undefined ? answer : result.position;
  return narrowMonotoneRoot(exact, A, guess, 4.0f * floatSpacing(guess), rising, agreement, lowest, highest);
}

// The same for a quantile (F rising, no check line).
template <class F>
std::optional<FloatRoot> narrowQuantile(F&& function, double A, float guess, float step) {
  return narrowMonotoneRoot(function, A, guess, step, true);
}

}  // namespace solvers
