#pragma once

// How the library's quantiles run the step-halving search and what they do when it
// cannot end with an answer.
//
// Every quantile inverts a rising distribution function F by the step-halving search from
// its own start, first step and tolerance. Most calls end there. Where that search would
// never meet a crossing, the quantile does not give up but starts again from a sound place:
//
//   - the start lies above the root (F(start) > A): positions are tried below the start,
//     halving the distance to 0 for a distribution on the positive half-line and doubling
//     the distance below the start otherwise, until one lies below the root;
//   - the walk stalled before any crossing (a zero step, or u + h rounding to u) or is
//     still walking after kWalkBound evaluations: from the last position, which lies below
//     the root, the step is doubled at each trial until a trial lies above the root (a
//     zero step from a start above the root goes down instead, as in the first case).
//
// Where a doubling distance would run past the largest float, half the largest float and
// then the largest float are the last trials (their negatives below the start).
//
// Either way the root is then bracketed by [lo, hi] with F(lo) < A ≤ F(hi), and the
// step-halving search is run again from lo with first step hi − lo. Its tolerance is the
// quantile's own, or 2^−24 of the bracket where that is smaller, so that a fractile found
// near 0 keeps its significant digits; its answer is again the lower end of an interval
// narrower than that tolerance, or, when the position is so large that u + h rounds to u,
// the best single-precision answer below the root.
//
// A quantile gives NaN only where no value exists: F undefined (NaN), or a root beyond
// the largest single-precision number.
//
// The first search keeps the quantile's own start, step and tolerance, so every call
// whose search ends within kWalkBound evaluations gives exactly the value of that search.

#include <cmath>
#include <limits>
#include <type_traits>

#include "numlib/certified_function.h"
#include "numlib/counted.h"
#include "numlib/float_walk.h"
#include "numlib/noise_bounds.h"
#include "numlib/step_halving_search.h"

namespace numlib {

// Evaluations a walk may take before the quantile switches to growing steps. The walks of
// the library take at most a few hundred steps for fractiles up to 2048.
inline constexpr long kWalkBound = 4096;

struct QuantileSearch {
  float start = 0.0f;
  float step = 0.0f;
  float tolerance = 0.0f;
  StopRule stopRule = StopRule::Below;
  Differences differences = Differences::Double;
  // F is 0 at and below 0: restarts below the start never go below 0.
  bool positiveSupport = false;
  // Smallest first step of a restart (used when the search's own step is 0 or tiny).
  float minimumStep = 0.0f;
  // A bound on how far the computed F can fall as its position rises (noise_bounds.h);
  // F must have a value at every position. With a known bound the positions whose
  // difference has a certain sign are not evaluated (certified_function.h); without one
  // every position is evaluated.
  NoiseBound noise;
};

namespace quantile_detail {

inline constexpr int kMaxTrials = 400;  // doublings and halvings span the whole float range
inline constexpr float kLargest = std::numeric_limits<float>::max();
inline constexpr float kHalfLargest = kLargest / 2.0f;  // exact: the largest float halved

template <class F>
double difference(F& function, double target, Differences precision, float u, long& evaluations) {
  ++evaluations;
  const double d = target - static_cast<double>(function(u));
  return precision == Differences::Single ? static_cast<double>(static_cast<float>(d)) : d;
}

// Narrows a bracket [lo, hi] with F(lo) < A ≤ F(hi) by the step-halving search. Where hi
// is the largest float, a position plus a halved step can round past it: the search then
// ends without a crossing at a position still below the root, and starts again from there
// (each start moves lo up).
template <class F>
Counted<float> narrow(F& function, double target, const QuantileSearch& q, float lo, float hi, long evaluations) {
  for (int start = 0; start < kMaxTrials; ++start) {
    SearchSettings s;
    s.start = lo;
    s.step = hi - lo;
    s.tolerance = std::fmin(q.tolerance, s.step * 0x1p-24f);
    s.stopRule = q.stopRule;
    s.differences = q.differences;
    s.trend = Trend::Rising;
    s.maxEvaluations = 100000;
    const SearchResult r = stepHalvingSearch(function, target, s);
    evaluations += r.evaluations;
    if (r.usable()) return {r.position, evaluations};
    if (r.outcome != SearchOutcome::NoCrossing || !(r.position > lo)) break;
    lo = r.position;
  }
  return {std::numeric_limits<float>::quiet_NaN(), evaluations};
}

// From u with F(u) < A, doubles the step until a trial lies at or above the root.
template <class F>
Counted<float> bracketAbove(F& function, double target, const QuantileSearch& q, float u, float step,
                            long evaluations) {
  float w = std::fabs(step);
  if (!(w >= q.minimumStep)) w = q.minimumStep;
  if (!(w > 0.0f)) w = std::numeric_limits<float>::denorm_min();
  for (int i = 0; i < kMaxTrials; ++i) {
    float v = u + w;
    if (!std::isfinite(v)) {
      // The doubling ran past the largest float: the top of the range is tried in two
      // steps, half the largest float and the largest, so that a root there is still met
      // and the bracket handed on spans at most half the range (its width and lo + width
      // are then exact, and the narrowing search cannot step past the largest float).
      if (u >= kLargest) break;
      v = u < kHalfLargest ? kHalfLargest : kLargest;
    }
    if (v != u) {
      const double d = difference(function, target, q.differences, v, evaluations);
      if (std::isnan(d)) break;
      if (d <= 0.0) return narrow(function, target, q, u, v, evaluations);
      u = v;
    }
    w = w * 2.0f;
  }
  return {std::numeric_limits<float>::quiet_NaN(), evaluations};
}

// From u with F(u) > A, tries positions below u until one lies below the root.
template <class F>
Counted<float> bracketBelow(F& function, double target, const QuantileSearch& q, float u, float step,
                            long evaluations) {
  float w = std::fabs(step);
  if (!(w >= q.minimumStep)) w = q.minimumStep;
  if (!(w > 0.0f)) w = std::numeric_limits<float>::denorm_min();
  float hi = u;
  for (int i = 0; i < kMaxTrials; ++i) {
    float v;
    if (q.positiveSupport) {
      v = hi > 0.0f ? hi / 2.0f : 0.0f;
      if (v == hi) v = 0.0f;
    } else {
      v = hi - w;
      w = w * 2.0f;
      if (!std::isfinite(v)) {
        // As in bracketAbove, the bottom of the range in two steps.
        if (hi <= -kLargest) break;
        v = hi > -kHalfLargest ? -kHalfLargest : -kLargest;
      }
      if (v == hi) continue;
    }
    const double d = difference(function, target, q.differences, v, evaluations);
    if (std::isnan(d)) break;
    if (d >= 0.0) return narrow(function, target, q, v, hi, evaluations);
    if (v == 0.0f && q.positiveSupport) break;  // F(0) above A: no root on the support
    hi = v;
  }
  return {std::numeric_limits<float>::quiet_NaN(), evaluations};
}

// The first walk of a quantile's search.
template <class F>
SearchResult firstWalk(F& function, double target, const SearchSettings& s) {
  return stepHalvingSearch(function, target, s);
}

// Over a certified function, the steps of the first walk through positions that lie
// certainly below the root meet no crossing: those positions cost only float additions
// (float_walk.h), and the search goes on from the last of them as the search over every
// position goes on from there, with the evaluations counted as if each had been made.
// Where every position up to the evaluation bound is certain, the walk ends there (or
// where it stalls or leaves the floats) without another step. The result is the one the
// search would give.
template <class G>
SearchResult firstWalk(CertifiedFunction<G>& function, double target, const SearchSettings& s) {
  const bool plain = s.toleranceTest == ToleranceTest::AtCrossing && s.trend == Trend::Rising && s.step > 0.0f &&
                     std::isfinite(s.step) && std::isfinite(s.start) && !std::isnan(target);
  if (!plain) return stepHalvingSearch(function, target, s);
  auto difference = [&](double value) {
    const double d = target - value;
    return s.differences == Differences::Single ? static_cast<double>(static_cast<float>(d)) : d;
  };
  const double startDifference = difference(function(s.start));
  if (!(startDifference > 0.0)) return stepHalvingSearch(function, target, s);
  const FloatWalk walk = walkFloats(s.start, s.step, s.maxEvaluations - 1, function.certainlyBelowUpTo(s.start));
  if (walk.steps == 0) return stepHalvingSearch(function, target, s);
  if (walk.reachedLimit) {
    SearchSettings rest = s;
    rest.start = walk.position;
    rest.maxEvaluations = s.maxEvaluations - walk.steps;
    SearchResult r = stepHalvingSearch(function, target, rest);
    r.evaluations += walk.steps;
    r.startDifference = startDifference;
    return r;
  }
  // At the bound the search still tries the next step before it stops for the bound.
  const float next = walk.position + s.step;
  const bool leftFloats = walk.leftFloats || (!walk.stalled && !std::isfinite(next));
  const bool stalled = walk.stalled || (!leftFloats && next == walk.position);
  SearchResult r;
  r.outcome = leftFloats ? SearchOutcome::NoCrossing
              : stalled  ? SearchOutcome::Stalled
                         : SearchOutcome::EvaluationBound;
  r.position = walk.position;
  r.step = s.step;
  r.difference = difference(function.belowValue());
  r.startDifference = startDifference;
  r.crossed = false;
  r.evaluations = walk.steps + 1;
  return r;
}

// The search of findQuantile below over every position it visits.
template <class F>
Counted<float> searchEveryPosition(F& function, double target, const QuantileSearch& q) {
  SearchSettings s;
  s.start = q.start;
  s.step = q.step;
  s.tolerance = q.tolerance;
  s.stopRule = q.stopRule;
  s.differences = q.differences;
  s.trend = Trend::Rising;
  s.maxEvaluations = kWalkBound;
  SearchResult r = firstWalk(function, target, s);
  long evaluations = r.evaluations;

  if (r.outcome == SearchOutcome::EvaluationBound && r.crossed) {
    // A crossing was met late in a long walk: finish narrowing from where it stood.
    s.start = r.position;
    s.step = r.step;
    s.maxEvaluations = 100000;
    r = stepHalvingSearch(function, target, s);
    evaluations += r.evaluations;
  }
  if (r.usable()) return {r.position, evaluations};

  switch (r.outcome) {
    case SearchOutcome::StartBeyondRoot: return bracketBelow(function, target, q, r.position, r.step, evaluations);
    case SearchOutcome::Stalled:
    case SearchOutcome::EvaluationBound:
      // A zero step reaches here without the check at the start: the sign of the
      // difference says on which side the root lies.
      if (r.difference < 0.0) return bracketBelow(function, target, q, r.position, r.step, evaluations);
      return bracketAbove(function, target, q, r.position, r.step, evaluations);
    default: return {std::numeric_limits<float>::quiet_NaN(), evaluations};
  }
}

}  // namespace quantile_detail

// The quantile of target A for the rising function F, by the step-halving search with the
// given start, step and tolerance, restarted from a sound place where needed (see above).
// With a known noise bound (q.noise) only the positions whose sign is not certain are
// evaluated; the result is the same. work counts the evaluations of F.
template <class F>
Counted<float> findQuantile(F&& function, double target, const QuantileSearch& q) {
  if (!q.noise.known()) return quantile_detail::searchEveryPosition(function, target, q);
  // The bracket is narrowed to a small part of the last step, so that few positions of the
  // walk's last halvings fall inside it.
  CertifiedFunction<std::remove_reference_t<F>> certified(function, target, q.noise, q.step, q.tolerance * 0x1p-6f);
  const Counted<float> x = quantile_detail::searchEveryPosition(certified, target, q);
  return {x.value, certified.evaluations()};
}

}  // namespace numlib
