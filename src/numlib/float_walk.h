#pragma once

// The positions of a walk at one step size: u(k+1) = u(k) + h rounded to single
// precision, k steps ahead (or up to a limit), without taking them one by one.
//
// For 0 ≤ u in the binade [2^e, 2^(e+1)) every float is a multiple of its spacing
// s = 2^(e−23), so u + h rounds to u + δ with δ the multiple of s nearest to h, the same
// for every u of the binade, as long as u + h stays in the binade and h/s is not a tie
// (a fraction of exactly ½, where the rounding to even depends on u). Such runs of steps
// are taken at once; every other step (negative positions, ties, the steps that leave a
// binade) is taken by the addition itself.

#include <cmath>
#include <limits>

namespace numlib {

struct FloatWalk {
  float position = 0.0f;      // where the walk stands
  long steps = 0;             // steps taken
  bool stalled = false;       // position + h rounded to position
  bool leftFloats = false;    // position + h was not finite
  bool reachedLimit = false;  // position + h lies beyond the limit
};

// Takes up to maxSteps steps of h > 0 from u, stopping before a step that would stall,
// leave the finite floats or pass `limit`.
inline FloatWalk walkFloats(float u, float h, long maxSteps, float limit = std::numeric_limits<float>::infinity()) {
  FloatWalk walk{u, 0, false, false, false};
  while (walk.steps < maxSteps) {
    const float v = walk.position + h;
    if (!std::isfinite(v)) {
      walk.leftFloats = true;
      return walk;
    }
    if (v == walk.position) {
      walk.stalled = true;
      return walk;
    }
    if (v > limit) {
      walk.reachedLimit = true;
      return walk;
    }
    const float from = walk.position;
    walk.position = v;
    ++walk.steps;
    if (!(from > 0.0f) || !(h > 0.0f)) continue;
    int e = 0;
    std::frexp(from, &e);  // from = m·2^e with m in [½, 1)
    const double top = std::ldexp(1.0, e);
    const double spacing = std::ldexp(1.0, e - 24);
    const double quotient = static_cast<double>(h) / spacing;
    if (quotient - std::floor(quotient) == 0.5) continue;
    const double delta = static_cast<double>(v) - from;
    // Steps from v that keep v + h below the binade's top, one step short to be safe, and
    // the position at or below the limit.
    const double room = std::fmin(std::floor((top - static_cast<double>(v) - h) / delta) - 1.0,
                                  std::floor((static_cast<double>(limit) - v) / delta));
    if (!(room >= 1.0)) continue;
    const double run = std::fmin(room, static_cast<double>(maxSteps - walk.steps));
    walk.position = static_cast<float>(static_cast<double>(v) + run * delta);
    walk.steps += static_cast<long>(run);
  }
  return walk;
}

}  // namespace numlib
