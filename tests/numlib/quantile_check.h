#pragma once

// Checking a quantile found by the step-halving search against an independent fractile:
// the search returns the lower end of a final interval narrower than its final step, so
// the value lies in [fractile − step, fractile], widened by `slack` for the error of the
// library's distribution function (divided by the density) and of the reference.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace numlib_test {

inline ::testing::AssertionResult lowerEndBelow(double value, double fractile, double step, double slack) {
  if (value <= fractile + slack && value >= fractile - step - slack) return ::testing::AssertionSuccess();
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, "%.9g is not in [%.9g − %.3g, %.9g] (slack %.3g)", value, fractile, step,
                fractile, slack);
  return ::testing::AssertionFailure() << buffer;
}

// The spacing of the floats at |value|.
inline double floatSpacing(double value) {
  const float f = static_cast<float>(std::fabs(value));
  return static_cast<double>(std::nextafter(f, FLT_MAX)) - f;
}

// The width within which a search's answer lies below its fractile: the search's final
// step, or two spacings of the floats at the fractile where those are wider.
inline double searchResolution(double fractile, double step) { return std::fmax(step, 2.0 * floatSpacing(fractile)); }

}  // namespace numlib_test
