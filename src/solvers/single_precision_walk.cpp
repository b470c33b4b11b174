#include "solvers/single_precision_walk.h"

#include <algorithm>
#include <cmath>

namespace solvers {

namespace {

bool within(float v, float lowest, float highest) { return v >= lowest && v <= highest; }

// How many steps from the fractional position v are exact, that is need no rounding.
// Away from zero: while the position stays below the top of its binade (its spacing is at
// most 1 there, since a fractional value lies below 2^23, and a multiple of the spacing plus
// a whole number stays one). Towards zero: while it keeps its sign (the spacing can only
// shrink). The step after such a run is the one that rounds.
std::int64_t exactSteps(float v, int direction) {
  const double magnitude = std::fabs(static_cast<double>(v));
  const bool awayFromZero = (v > 0.0f) == (direction > 0);
  if (awayFromZero) {
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const double top = std::ldexp(1.0, exponent);
    return static_cast<std::int64_t>(std::ceil(top - magnitude)) - 1;
  }
  return static_cast<std::int64_t>(std::ceil(magnitude)) - 1;
}

}  // namespace

std::optional<float> walkPosition(float start, int direction, std::int64_t steps, float lowest, float highest) {
  const float unit = direction > 0 ? 1.0f : -1.0f;
  float v = start;
  if (!within(v, lowest, highest)) return std::nullopt;
  while (steps > 0) {
    if (std::floor(v) == v) {
      // From a whole position every step is exact, up to 2^24 and beyond the bounds.
      const double target = static_cast<double>(v) + static_cast<double>(unit) * static_cast<double>(steps);
      if (target < lowest || target > highest) return std::nullopt;
      return static_cast<float>(target);
    }
    const std::int64_t run = std::min(exactSteps(v, direction), steps);
    if (run > 0) {
      v = static_cast<float>(static_cast<double>(v) + static_cast<double>(unit) * static_cast<double>(run));
      steps -= run;
    } else {
      v = v + unit;  // the one step that rounds
      --steps;
    }
    if (!within(v, lowest, highest)) return std::nullopt;
  }
  return v;
}

}  // namespace solvers
