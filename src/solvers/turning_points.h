#pragma once

#include <functional>
#include <vector>

namespace solvers {

// A point where a function of a positive variable turns: a local minimum or maximum, and
// the function's value there.
struct TurningPoint {
  float at = 0.0f;
  double value = 0.0;
};

struct TurningPointScan {
  // In increasing order, strictly inside (lo, hi).
  std::vector<TurningPoint> points;
  // The function had no value (NaN) somewhere on [lo, hi]; points is then empty.
  bool undefined = false;
  long evaluations = 0;
};

// Sample points per doubling of the variable.
inline constexpr int kTurningScanPointsPerDoubling = 8;

// The turning points of a smooth function f over [lo, hi], 0 < lo < hi. f is sampled on a
// logarithmic grid of eight points per doubling from lo to hi, with one more sample beyond
// each end, so that a turn in the first or last grid cell shows as well; every change of
// direction between samples (equal neighbours do not count as one) is narrowed by a
// golden-section search in ln u down to the spacing of single-precision numbers, and the
// turning point is the best position that search met. A function with at most one turn
// in each grid cell, as the distribution functions of the calculator are when one of
// their parameters varies, has all its turning points found.
TurningPointScan findTurningPoints(const std::function<double(float)>& f, float lo, float hi);

}  // namespace solvers
