#pragma once

// The step-halving search: the one root search of the suite.
//
// Given a target value A and a function F of one single-precision position u, the search
// walks from a start position in steps of h while the difference A − F keeps its sign,
// halves h at every change of sign (staying at the same u, keeping its difference), and
// stops once the step has become small enough. It returns the lower end u of the last
// interval [u, u + h] over which A − F changed sign (for a negative step, the end the
// search came from). It only ever moves in the direction of the first step and never steps
// back: the caller chooses the start and the first step so that the root lies ahead.
//
// Precision: the position u and the step h are single precision; u + h is rounded to
// single precision before F is called. The differences A − F are double precision, or are
// rounded to single precision on request (this never changes their signs).
//
// A crossing is any step whose two differences are not both non-zero with the same sign
// (so an exact zero at either end counts as a crossing). This is the same test as
// "d1 · d2 > 0 means no crossing", without the risk of the product underflowing.
//
// F is asked once per position: after a crossing has halved the step, a step that finds
// no crossing in the lower half leads back to the upper end of that crossing, whose
// difference is kept and used again (the position, down to its last bit, is the same).
// F must therefore give the same value for the same position every time, as every
// distribution function does; the positions visited and the result are those of the
// search that asks F again.
//
// Two forms of the tolerance test (ToleranceTest):
//   AtCrossing    the test is made at a crossing: if h < tolerance (or h ≤ tolerance,
//                 StopRule::AtOrBelow) the search ends, otherwise h is halved. This is the
//                 form of every quantile of the library and of the binomial p search
//                 (start 0, step 0.1, tolerance 1E−6).
//   AtTopOfLoop   the loop runs while h ≥ tolerance (StopRule::Below; h > tolerance for
//                 AtOrBelow) and halves h at every crossing without testing it there: the
//                 search ends right after the halving that takes h below the tolerance,
//                 without trying that smaller step. This is the form of the calculator's
//                 searches for a gamma shape, chi-square Nu, Student Nu and Fisher N1
//                 (`while (s >= 0.001)`).
//
// How a search ends (SearchOutcome), always after a bounded number of evaluations:
//   Found            ended as the form prescribes after meeting at least one crossing
//                    (or met an exact root, A − F = 0, where the step could no longer
//                    move it). position is the answer.
//   Stalled          u + h rounded to u, so the position could not move any more. If
//                    `crossed` is true a crossing had already narrowed the step: position
//                    is then the best single-precision answer (the root lies within a few
//                    single-precision spacings above it). If `crossed` is false the search
//                    stopped while still walking towards its root (a first step too small
//                    for its position, or a zero step) and has found nothing.
//   NoCrossing       no crossing was met: u + h left the range of finite single-precision
//                    numbers, or (AtTopOfLoop) the first step was already below the
//                    tolerance so nothing was tried. position is the last position reached.
//   StartBeyondRoot  the trend of F was given and the difference at the start already
//                    says that the root lies behind the start, so walking on could never
//                    meet it. Only the start was evaluated.
//   EvaluationBound  maxEvaluations evaluations of F were made before the search ended
//                    (a difference used again is not an evaluation).
//                    position and step are where it stood, so the caller may go on from
//                    there.
//   Undefined        F returned NaN (or the start, step or target was NaN).
//
// The result also carries the step in force at the end, the difference at `position`, the
// difference at the start, whether a crossing was met, and the number of evaluations of F
// (counted, so that tests can bound the work of a search without timing it).
//
// Example, the binomial p search of the calculator (F falls as p rises):
//
//   numlib::SearchSettings s;
//   s.start = 0.0f; s.step = 0.1f; s.tolerance = 1e-6f;
//   s.trend = numlib::Trend::Falling;
//   auto r = numlib::stepHalvingSearch(
//       [&](float p) { return numlib::binomialCdf(r, n, p); }, A, s);
//   if (r.outcome == numlib::SearchOutcome::Found) use(r.position);

#include <bit>
#include <cmath>
#include <cstdint>

#include "numlib/search_outcome.h"

namespace numlib {

enum class ToleranceTest { AtCrossing, AtTopOfLoop };

// Below: stop when h < tolerance; AtOrBelow: stop when h ≤ tolerance.
enum class StopRule { Below, AtOrBelow };

// Precision in which the differences A − F are held.
enum class Differences { Single, Double };

// What the caller knows about F: Rising (F grows with u), Falling, or Unknown. With a known
// trend the search checks at the start that the root lies in the direction of the step.
enum class Trend { Unknown, Rising, Falling };

struct SearchSettings {
  float start = 0.0f;
  float step = 0.0f;
  float tolerance = 0.0f;
  ToleranceTest toleranceTest = ToleranceTest::AtCrossing;
  StopRule stopRule = StopRule::Below;
  Differences differences = Differences::Double;
  Trend trend = Trend::Unknown;
  // Bound on the number of evaluations of F, the one at the start included.
  long maxEvaluations = 100000;
};

struct SearchResult {
  SearchOutcome outcome = SearchOutcome::Undefined;
  float position = 0.0f;         // lower end of the last interval (see above)
  float step = 0.0f;             // step in force when the search ended
  double difference = 0.0;       // A − F(position)
  double startDifference = 0.0;  // A − F(start)
  bool crossed = false;          // at least one crossing was met
  long evaluations = 0;          // evaluations of F

  // position is an answer: found, or stalled after a crossing had narrowed the step.
  bool usable() const { return outcome == SearchOutcome::Found || (outcome == SearchOutcome::Stalled && crossed); }
};

namespace search_detail {

inline bool sameSign(double d1, double d2) { return (d1 > 0.0 && d2 > 0.0) || (d1 < 0.0 && d2 < 0.0); }

inline bool belowTolerance(float h, float tolerance, StopRule rule) {
  const float size = std::fabs(h);
  return rule == StopRule::Below ? size < tolerance : size <= tolerance;
}

// True when a non-zero difference at the start says the root lies behind the start.
inline bool rootBehind(double d, float step, Trend trend) {
  if (trend == Trend::Unknown || d == 0.0 || step == 0.0f) return false;
  // Rising F and a forward step: the root is ahead when F(u) < A, that is d > 0.
  const bool forward = step > 0.0f;
  const bool rising = trend == Trend::Rising;
  const bool aheadWhenPositive = forward == rising;
  return aheadWhenPositive ? d < 0.0 : d > 0.0;
}

}  // namespace search_detail

// Runs the search on F (any callable taking a float position and returning a double)
// towards the target A with the given settings. See the top of this file.
template <class F>
SearchResult stepHalvingSearch(F&& function, double target, const SearchSettings& settings) {
  using search_detail::belowTolerance;
  using search_detail::sameSign;

  SearchResult result;
  auto difference = [&](float u) {
    ++result.evaluations;
    const double d = target - static_cast<double>(function(u));
    return settings.differences == Differences::Single ? static_cast<double>(static_cast<float>(d)) : d;
  };
  auto finish = [&](SearchOutcome outcome, float u, float h, double d) {
    result.outcome = outcome;
    result.position = u;
    result.step = h;
    result.difference = d;
    return result;
  };

  float u = settings.start;
  float h = settings.step;
  if (std::isnan(u) || std::isnan(h) || std::isnan(target)) return finish(SearchOutcome::Undefined, u, h, 0.0);

  double d1 = difference(u);
  result.startDifference = d1;
  if (std::isnan(d1)) return finish(SearchOutcome::Undefined, u, h, d1);
  if (search_detail::rootBehind(d1, h, settings.trend)) return finish(SearchOutcome::StartBeyondRoot, u, h, d1);

  const bool testAtTop = settings.toleranceTest == ToleranceTest::AtTopOfLoop;
  // The upper end of the last crossing and its difference.
  bool haveCrossingEnd = false;
  std::uint32_t crossingEnd = 0;
  double crossingEndDifference = 0.0;
  for (;;) {
    if (testAtTop && belowTolerance(h, settings.tolerance, settings.stopRule)) {
      return finish(result.crossed ? SearchOutcome::Found : SearchOutcome::NoCrossing, u, h, d1);
    }
    const float v = u + h;
    if (!std::isfinite(v)) return finish(SearchOutcome::NoCrossing, u, h, d1);
    if (v == u) {
      if (d1 == 0.0) {
        result.crossed = true;
        return finish(SearchOutcome::Found, u, h, d1);
      }
      return finish(SearchOutcome::Stalled, u, h, d1);
    }
    double d2;
    if (haveCrossingEnd && std::bit_cast<std::uint32_t>(v) == crossingEnd) {
      d2 = crossingEndDifference;
    } else {
      if (result.evaluations >= settings.maxEvaluations) return finish(SearchOutcome::EvaluationBound, u, h, d1);
      d2 = difference(v);
      if (std::isnan(d2)) return finish(SearchOutcome::Undefined, u, h, d1);
    }
    if (sameSign(d1, d2)) {
      d1 = d2;
      u = v;
      continue;
    }
    result.crossed = true;
    haveCrossingEnd = true;
    crossingEnd = std::bit_cast<std::uint32_t>(v);
    crossingEndDifference = d2;
    if (!testAtTop && belowTolerance(h, settings.tolerance, settings.stopRule)) {
      return finish(SearchOutcome::Found, u, h, d1);
    }
    h = h / 2.0f;
  }
}

}  // namespace numlib
