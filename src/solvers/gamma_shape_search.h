#pragma once

#include "numlib/step_halving_search.h"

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
// Where the answer is small next to the tolerance (below kCoarseToleranceBelow) and Fg so
// steep there that its check line ("#.####") would differ from A by more than two units of
// its last decimal, the search goes on halving below the tolerance until the check line
// agrees with A or single precision cannot step further; every other answer is the
// search's own, to the last bit. Where the float below the root still contradicts A, the
// float above it is taken if its check line agrees; otherwise no float gives A,
// betweenFloats is set and the root lies between r and the next float above it.
//
// The outcome is one of:
//   Found            r is the lower end of the last interval, the root lies just above it;
//   Constant         L·x rounds to 0 in single precision, so Fg(x/r,L) = 0 for every r;
//   StartBeyondRoot  the root lies below the start and halving found no shape at which Fg
//                    is above A;
//   Undefined        the search reached shapes for which Fg(x/r,L) has no value.
struct GammaShapeResult {
  numlib::SearchOutcome outcome = numlib::SearchOutcome::Undefined;
  float r = 0;
  // The root lay below the first start.
  bool searchedBelowStart = false;
  bool betweenFloats = false;
  long evaluations = 0;
};

GammaShapeResult findGammaShape(float A, float x, float L);

}  // namespace solvers
