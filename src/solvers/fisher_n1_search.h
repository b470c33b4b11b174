#pragma once

#include <functional>
#include <vector>

#include "numlib/search_outcome.h"
#include "solvers/float_root.h"
#include "solvers/walk_facts.h"

namespace solvers {

// F(y/N1,N2) with N2 = α·N1 formed in single precision, as the search walks on it (its roots
// are narrowed with the true function, trueSnedecorCdf with N2 in double).
double fisherCdf(float y, float N1, float alpha);

// What the search for N1 gives: every solution in the searched range, in increasing
// order, and the outcome: Found with solutions; without them Undefined, NoCrossing (A lies
// beyond F over the whole range), OutOfRange (the root lies beyond the range's end) or
// Constant, with what the line of each names. Next to the solutions, whether one more lies beyond
// the range. The number of evaluations of F is kept so that the work of a search can be
// bounded and checked.
struct FisherN1Result {
  numlib::SearchOutcome outcome = numlib::SearchOutcome::Undefined;
  // Each solution's root between two neighbouring floats.
  std::vector<FloatRoot> roots{};
  bool rootBeyondRange = false;
  // The searched range, and whether F stayed above A over it (NoCrossing).
  WalkFacts walk{};
  // Constant: A is the value F takes for every N1.
  bool levelIsConstant = false;
  long evaluations = 0;

  // The solutions: the float each root's search answers with.
  std::vector<float> solutions() const {
    std::vector<float> out;
    for (const FloatRoot& root : roots) out.push_back(root.answer());
    return out;
  }
};

// The searched range of N1: from 0.01 to the point the walk in steps of 20 reaches after
// 19999 steps, 399980 (the sum formed in single precision, step by step, as the walk
// forms it).
float fisherN1RangeStart();
float fisherN1RangeEnd();

// Every N1 in the searched range with F(N1) = A, for a continuous F of N1 that tends to
// `limit` as N1 grows.
//
// Each answer is the one the step-halving walk from 0.01 with first step 20 and tolerance
// 0.001 (tested at the top of the loop) gives for that root: the last point below the
// change of sign, less than 0.002 below the root. F need not be monotone in N1: the turning
// points of F over the range (findTurningPoints) split it into pieces on which it is, and
// the walk runs for the root of each piece whose ends lie on both sides of A. A step that
// holds the whole dip of F below A (or the whole bump above it) then counts as the change of
// sign of the root it holds, where a walk that only compares its two ends would step over
// both roots. The walk goes straight to the step of 20 that holds the root, which it finds
// by halving the range of those steps, since F is monotone on the piece; the positions it
// visits are those of the walk that takes every step. Each root is then narrowed to two
// neighbouring floats (narrowMonotoneRoot): each solution is the float below its root, or
// the one above it where only that one's check line ("#.####") shows A.
//
// Without a solution the outcome says that A lies beyond F over the whole range
// (NoCrossing) or, where A lies between F at the end of the range and the limit, that N1
// is larger than the range's end (OutOfRange); with solutions, that same condition sets
// rootBeyondRange: one more solution lies beyond the range. Both claims follow
// from the values of F found: every root in the range is found, and one lies beyond the
// end whenever F there and the limit lie on both sides of A.
FisherN1Result findEveryN1(const std::function<double(float)>& F, float A, double limit);

// The same, with the roots narrowed to neighbouring floats with `exact` instead of F.
FisherN1Result findEveryN1(const std::function<double(float)>& F, const std::function<double(float)>& exact, float A,
                           double limit);

// The search for N1 with F(y/N1,α·N1) = A, for 0 < A < 1, y > 0 and α > 0. As N1 grows, F
// tends to 1 for y > 1, to 0 for y < 1 and to 0.5 for y = 1; as N1 tends to 0 it tends to
// α/(1 + α). On the way it can dip below both (y > 1) or rise above both (y < 1), so that a
// level A can have two solutions. With y = 1 and α = 1, F is 0.5 for every N1: the outcome
// is Constant.
FisherN1Result searchFisherN1(float A, float y, float alpha);

}  // namespace solvers
