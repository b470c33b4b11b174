#pragma once

// The whole-number search of the discrete sections as the literal walk: from the start
// (moved into the limits) one step of one at a time, each step a single-precision
// addition, until the first value whose side of A differs from the start's, a value
// without a function value, or the limit. The tests compare the calculator's search, which
// predicts where to probe, with it bit for bit; nothing here shares the code that predicts
// or the code that takes runs of steps at once.

#include <cmath>
#include <functional>
#include <optional>

#include "solvers/whole_number_search.h"

namespace literal {

// The result of the walk, or nothing where it would take more than maxSteps steps.
inline std::optional<solvers::WholeSearchResult> wholeWalk(const std::function<double(float)>& F, double A,
                                                           numlib::Trend trend, float start,
                                                           solvers::WholeSearchLimits limits, long maxSteps) {
  solvers::WholeSearchResult r;
  if (std::isnan(start)) {
    r.start = r.value = start;
    return r;
  }
  const float s = std::fmin(std::fmax(start, limits.lowest), limits.highest);
  r.start = s;
  const double f0 = F(s);
  if (std::isnan(f0)) {
    r.value = s;
    return r;
  }
  r.belowAtStart = A > f0;
  r.direction = (trend == numlib::Trend::Rising) == r.belowAtStart ? 1 : -1;
  const float unit = static_cast<float>(r.direction);
  float v = s;
  for (long k = 0; k < maxSteps; ++k) {
    const float next = v + unit;
    if (!(next >= limits.lowest && next <= limits.highest)) {
      r.outcome = numlib::SearchOutcome::OutOfRange;
      r.value = v;
      return r;
    }
    const double f = F(next);
    if (std::isnan(f) || (A > f) != r.belowAtStart) {
      r.outcome = std::isnan(f) ? numlib::SearchOutcome::Undefined : numlib::SearchOutcome::Found;
      r.value = next;
      r.neighbour = v;
      return r;
    }
    v = next;
  }
  return std::nullopt;
}

}  // namespace literal
