#include "numlib/quantile_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr float kLargest = std::numeric_limits<float>::max();

// A rising function that reaches the ends of its range only at the ends of the float range:
// F(u) = ½ + ½·u/largest, so that the root of A is (2A − 1)·largest.
double acrossTheFloatRange(float u) { return 0.5 + 0.5 * (static_cast<double>(u) / kLargest); }

// The growing steps that look for a bracket may overshoot the largest float; roots in the
// top (or bottom) half of the float range are still found, up to the largest float itself.
TEST(QuantileSearch, RootsNearTheEndsOfTheFloatRange) {
  std::vector<double> roots = {0.3, 0.999, 0.9999999, 1.0};
  for (int k = 1; k <= 32; ++k) roots.push_back(0.5 + k / 64.0);  // through the top half
  for (double root : roots) {
    for (double sign : {1.0, -1.0}) {
      const double A = 0.5 + 0.5 * sign * root;
      numlib::QuantileSearch q;
      q.start = 0.0f;
      q.step = 1.0f;  // below 0.5 the start lies above the root: the search goes down
      q.tolerance = 1e-4f;
      const numlib::Counted<float> u = numlib::findQuantile(acrossTheFloatRange, A, q);
      ASSERT_FALSE(std::isnan(u.value)) << sign * root;
      // The lower end of an interval narrower than two single-precision spacings.
      const float up = std::nextafter(std::nextafter(u.value, kLargest), kLargest);
      EXPECT_LE(acrossTheFloatRange(u.value), A) << sign * root;
      EXPECT_GE(acrossTheFloatRange(u.value == kLargest ? kLargest : up), A) << sign * root;
      EXPECT_LT(u.work, 6000) << sign * root;
    }
  }
}

TEST(QuantileSearch, NoValueForARootBeyondTheLargestFloat) {
  numlib::QuantileSearch q;
  q.start = 1.0f;
  q.step = 1.0f;
  q.tolerance = 1e-4f;
  // F stays below 0.75 up to the largest float, and above 0.25 down to its negative.
  const auto F = [](float u) { return 0.5 + 0.25 * (static_cast<double>(u) / kLargest); };
  for (double A : {0.8, 0.2}) {
    const numlib::Counted<float> u = numlib::findQuantile(F, A, q);
    EXPECT_TRUE(std::isnan(u.value)) << A << " gave " << u.value;
    EXPECT_LT(u.work, 6000) << A;
  }
}

}  // namespace
