#pragma once

#include "numlib/step_halving_search.h"

namespace invkav {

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
  long evaluations = 0;
};

GammaShapeResult findGammaShape(float A, float x, float L);

}  // namespace invkav
