#pragma once

#include <optional>

namespace invkav {

// A chi-square fractile as the sections of the calculator use it (the chi-square and gamma
// tables, the gamma rate): the single-precision fractile of chiSquareQuantile, or, where
// the fractile lies below the smallest normal float, so that a single cannot hold its
// digits, its logarithm from the leading term of the gamma series.
struct ChiSquareFractile {
  // The fractile, where a single holds it.
  float value = 0.0f;
  // ln of the fractile, always.
  double logValue = 0.0;
  bool belowSingle = false;
};

// The fractile x with gammaCdf(x, Nu/2, 0.5) = A (chiSquareQuantile), or nothing where it
// has no value.
std::optional<ChiSquareFractile> chiSquareFractile(float Nu, float A);

}  // namespace invkav
