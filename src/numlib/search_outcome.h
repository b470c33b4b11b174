#pragma once

namespace numlib {

// How a search ends: the one vocabulary of the step-halving search, the quantiles built on
// it and the calculator's searches for a parameter or a count.
//
// The step-halving search (step_halving_search.h) ends with one of the first six:
//   Found            it met a crossing and narrowed it as its form prescribes;
//   Stalled          u + h rounded to u (an answer only after a crossing);
//   NoCrossing       the walk left the finite floats, or its first step was already below
//                    the tolerance, without meeting a crossing;
//   StartBeyondRoot  the value at the start already lies beyond the target, so walking on
//                    could never meet it;
//   EvaluationBound  it made as many evaluations as it was allowed;
//   Undefined        the function had no value (NaN) on the way.
// The searches built on it and on the whole-number walk add:
//   OutOfRange       the walk reached the limit of its range without passing the target;
//   NoStart          the estimate the search starts from has no usable value;
//   BelowResolution  the root lies between 0 and the search's resolution;
//   Constant         the function has the same value for every value of the searched
//                    quantity, so that no value of it gives the target;
//   OutsideRange     the target lies outside the values the function takes.
enum class SearchOutcome {
  Found,
  Stalled,
  NoCrossing,
  StartBeyondRoot,
  EvaluationBound,
  Undefined,
  OutOfRange,
  NoStart,
  BelowResolution,
  Constant,
  OutsideRange,
};

}  // namespace numlib
