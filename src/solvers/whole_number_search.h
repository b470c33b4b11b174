#pragma once

#include <functional>

#include "numlib/search_outcome.h"
#include "numlib/step_halving_search.h"
#include "solvers/single_precision_walk.h"

namespace solvers {

// The integer searches of the discrete sections: from a start value (a normal-approximation
// estimate) they walk in steps of one, in the direction the comparison of A with F at the
// start gives, and stop at the first value on the other side of A. The walk is the
// single-precision walk of single_precision_walk.h.
//
// With F the distribution function seen as a function of the searched value v, and
// "below" meaning A > F(v):
//   F rising:  below at the start: walk up while below;     otherwise walk down while not below.
//   F falling: below at the start: walk down while below;   otherwise walk up while not below.
// The result is the first value of the walk whose side differs from the start's, and its
// neighbour one step back towards the start (the start itself after a single step). Every
// search moves at least one step.
//
// A start far from the answer costs no more than it must: after a few single steps the
// search strides ahead, doubling the stride, until it has passed A, then halves the
// bracket down to the first value past A. Because F is monotone in the searched value, the
// value and neighbour it returns are exactly those of the step-by-step walk. The caller
// sets the limits so that F is monotone within them (a distribution function that jumps
// back to 1 for a population of 0 or less, for instance, is searched over positive
// populations only).
//
// With a bound on the noise of F (F(u) ≤ F(v) + noise wherever u comes before v on the
// way from the start's side of A to the other, as numlib::kCountNoise for the binomial,
// hypergeometric and Poisson distribution functions), the search first locates the
// crossing from the values of F, predicting the first value past A by linear extrapolation
// and interpolation; then the walk's probes are evaluated only where their side of A is not
// certain: a value on the start's side farther from A than the noise certifies every
// value between it and the start, one on the other side every value beyond it. The walk
// takes the same probes and gives the same result, bit for bit, for a few evaluations of F
// near the crossing. Without a bound (noise 0) every probe is evaluated: a few dozen at
// most wherever the search starts. Certainty assumes F has a value at every position
// within the limits up to the last value it had; the first NaN met ends it.
//
// Every search ends. A start beyond the limits is moved to the nearest limit (the walk from
// the start would pass there on its way, or else its answer lies beyond the limit); a walk
// that would have to leave the limits ends with OutOfRange; a value where F has none (NaN)
// ends it with Undefined.

// The outcome is one of:
//   Found       value and neighbour are the solution pair;
//   OutOfRange  the walk reached the limit in `direction` without passing A;
//   Undefined   the start was NaN, or F gave NaN at `value` before A was passed.
// The trend is Rising or Falling.

struct WholeSearchLimits {
  float lowest = -kLargestExactWhole;
  float highest = kLargestExactWhole;
};

struct WholeSearchResult {
  numlib::SearchOutcome outcome = numlib::SearchOutcome::Undefined;
  int direction = 0;          // +1 upwards, −1 downwards (0 when the start had no value)
  bool belowAtStart = false;  // A > F at the start: the walk kept to values with F below A
  float start = 0.0f;         // where the walk started: the start, moved into the limits
  float value = 0.0f;         // Found: first value past A; OutOfRange: last value within the limits;
                              // Undefined: the value where F had no value
  float neighbour = 0.0f;     // Found: the value one step back towards the start
  long evaluations = 0;       // evaluations of F
};

WholeSearchResult wholeNumberSearch(const std::function<double(float)>& F, double A, numlib::Trend trend, float start,
                                    WholeSearchLimits limits = {}, double noise = 0.0);

}  // namespace solvers
