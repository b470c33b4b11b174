#pragma once

#include "numlib/step_halving_search.h"
#include "solvers/float_root.h"

namespace solvers {

// The shape r of a gamma distribution with rate L for which Fg(x/r,L) = A, found by the
// step-halving search with its tolerance test at the top of the loop.
//
// The search starts at r0/4 with the step r0, where r0 = ((2·√(L·x) − z)² + 1)/4 comes
// from Fisher's approximation with z the normal fractile of A (−8, the lowest fractile
// the normal quantile reaches, for areas too small for it), and runs while the step is at
// least 0.001. Fg falls as r rises, so it can only find a root that lies above its start.
// When the root lies below the start, the start is halved until Fg there is above A (Fg
// tends to 1 as r tends to 0), and the same search runs from that point r1 upwards with
// the step r1 and the tolerance 0.001 or r1/1024, whichever is smaller, so that small
// roots keep their relative accuracy. Every path ends after a bounded number of
// evaluations of Fg.
//
// The search runs on the specified Fg (L·x in single precision; no value for shapes beyond
// 2^24), and on the true one (trueGammaCdf) where that finds nothing; the root is then
// narrowed with the true Fg to two neighbouring floats (narrowMonotoneRoot): root holds
// them. r() is the float below the root, or the one above it where only that one's check
// line ("#.####") shows A; where neither does, no float gives A and betweenFloats() says so.
//
// The outcome is one of:
//   Found            r() and root are the answer;
//   Constant         L·x is not positive, so Fg(x/r,L) = 0 for every r;
//   StartBeyondRoot  the root lies below the start and halving found no shape at which Fg
//                    is above A;
//   Undefined        the search reached shapes for which Fg(x/r,L) has no value, or the
//                    start estimate lies beyond the single range.

struct GammaShapeResult {
  numlib::SearchOutcome outcome = numlib::SearchOutcome::Undefined;
  // The root lay below the first start.
  bool searchedBelowStart = false;
  FloatRoot root{};
  long evaluations = 0;

  // The shape found (0 without one).
  float r() const { return outcome == numlib::SearchOutcome::Found ? root.answer() : 0.0f; }
  bool betweenFloats() const { return outcome == numlib::SearchOutcome::Found && root.betweenFloats(); }
};

GammaShapeResult findGammaShape(float A, float x, float L);

}  // namespace solvers
