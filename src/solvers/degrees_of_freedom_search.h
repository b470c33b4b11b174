#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "numlib/step_halving_refinement.h"
#include "numlib/step_halving_search.h"
#include "solvers/check_line_agreement.h"
#include "solvers/float_root.h"
#include "solvers/walk_facts.h"

namespace solvers {

// What one of the calculator's searches for a degree-of-freedom parameter (chi-square Nu,
// Student Nu) gives: its outcome, the value found, and what the line of an outcome without
// a value names. The number of evaluations of the distribution function is kept so that the
// work of a search can be bounded and checked. Where no single-precision Nu gives A (F
// jumps over it between two neighbouring floats), betweenFloats() says so: the root lies
// between the two floats of root.
struct DegreesOfFreedomResult {
  numlib::SearchOutcome outcome = numlib::SearchOutcome::Undefined;
  // Found: the root between two neighbouring floats.
  FloatRoot root{};
  // A walk that met no crossing: where it ran.
  WalkFacts walk{};
  // Constant: A is the value F takes for every Nu.
  bool levelIsConstant = false;
  // NoStart: A lies so close to F's limit as Nu grows that the estimate has no value.
  bool startNearLimit = false;
  // The limit of F as Nu grows (Φ(t) for the Student), where the search names it.
  double limit = 0.0;
  long evaluations = 0;

  // The value found: the float the root's search answers with.
  std::optional<float> value() const {
    return outcome == numlib::SearchOutcome::Found ? std::optional(root.answer()) : std::nullopt;
  }
  bool betweenFloats() const { return outcome == numlib::SearchOutcome::Found && root.betweenFloats(); }
};

// These searches stop once the step falls below 0.001, tested at the top of the loop.
inline constexpr float kDegreesOfFreedomTolerance = 0.001f;

// A walk that has met no crossing after this many evaluations is given up: the walks of
// ordinary inputs take a few dozen.
inline constexpr long kDegreesOfFreedomEvaluationBound = 20000;

// The normal fractile of A used by the start estimates. A level below the smallest one the
// normal quantile reaches (about 6.7E-16) takes its lower end, −8: this only moves the
// start, and the search still compares with the distribution function itself.
float startFractile(float A);

// The settings of the calculator's parameter searches: start, first step, tolerance tested
// at the top of the loop (`while (s >= tolerance)`), the answer below the change of sign,
// double differences.
numlib::SearchSettings topOfLoopSettings(float start, float step, float tolerance, numlib::Trend trend);

// The settings of a search for Nu: the tolerance 0.001 and the evaluation bound.
numlib::SearchSettings degreesOfFreedomSettings(float start, float step, numlib::Trend trend);

// The search of a parameter whose distribution function F is monotone with the given trend
// and takes a known limit at 0 (F(0) must give it): from `start` with first step `step`.
// When the value at the start already lies beyond A, the root lies between 0 and the
// start, and the search is run again from 0 with the start as its first step.
//
// The search runs on the specified function and ends at its tolerance, 0.001, less than
// 0.002 below the root: a few true digits of a small answer, and not seven of a large one.
// The root is then narrowed to two neighbouring floats with the true function `exact`
// (narrowMonotoneRoot, from the search's answer), about a dozen more evaluations for an
// ordinary answer; where the specified function moves the root, as far out where F is flat,
// the narrowing walks on to the true root. Where the specified search finds nothing, the
// search runs on the true function. The answer is the float below the root, or the one above
// it where only that one's check line ("#.####") shows A; where neither does, no float
// gives A and betweenFloats() says so.
template <class F, class Exact>
DegreesOfFreedomResult searchFromEstimate(F&& function, Exact&& exact, float A, float start, float step,
                                          numlib::Trend trend) {
  DegreesOfFreedomResult out;
  long extra = 0;
  auto counted = [&](float u) {
    ++extra;
    return exact(u);
  };
  auto search = [&](auto&& f) {
    numlib::SearchResult r = numlib::stepHalvingSearch(f, A, degreesOfFreedomSettings(start, step, trend));
    out.evaluations += r.evaluations;
    out.walk.start = start;
    if (r.outcome == numlib::SearchOutcome::StartBeyondRoot) {
      out.walk.start = 0.0f;
      r = numlib::stepHalvingSearch(f, A, degreesOfFreedomSettings(0.0f, start, trend));
      out.evaluations += r.evaluations;
    }
    return r;
  };
  numlib::SearchResult r = search(function);
  if (!r.usable()) r = search(counted);
  if (r.usable()) {
    // The search ends right after the halving that takes the step below the tolerance:
    // the root lies within twice the final step above the answer.
    const long before = r.evaluations;
    const std::optional<FloatRoot> root = narrowSearchRoot(function, counted, A, r, 2.0f * r.step,
                                                           trend == numlib::Trend::Rising, kCheckLineContradiction);
    out.evaluations += r.evaluations - before;
    out.evaluations += extra;
    if (root) {
      out.root = *root;
      out.outcome = numlib::SearchOutcome::Found;
      return out;
    }
    r.outcome = numlib::SearchOutcome::Undefined;
  }
  out.evaluations += extra;
  out.outcome = r.outcome;
  out.walk.end = r.position;
  out.walk.stayedAbove = r.difference < 0;
  return out;
}

// The same where the specified function is the true one.
template <class F>
DegreesOfFreedomResult searchFromEstimate(F&& function, float A, float start, float step, numlib::Trend trend) {
  return searchFromEstimate(function, function, A, start, step, trend);
}

}  // namespace solvers
