#pragma once

#include <limits>

#include "doublelib/table_entry.h"

namespace doublelib {

// The row at an x below the support of a distribution on (0, ∞) or [Θ, ∞).
inline constexpr RawRow kBelowSupport{.density = 0.0, .F = 0.0, .G = 1.0, .H = 0.0, .J = 0.0};

// f, F and G of a Boost distribution at x, G as Boost's complement; H and J are left without a
// value for the caller to fill in.
template <class Distribution>
RawRow densityAndTails(const Distribution& d, double x) {
  return {.density = pdf(d, x),
          .F = cdf(d, x),
          .G = cdf(complement(d, x)),
          .H = std::numeric_limits<double>::quiet_NaN(),
          .J = std::numeric_limits<double>::quiet_NaN()};
}

// Both tails from two ways of forming them: the lower tail first and, where it comes out above
// one half, the upper tail instead; the other is 1 minus the one formed, which keeps every
// digit of a tail below one half.
struct BothTails {
  double F, G;
};
template <class LowerTail, class UpperTail>
BothTails smallerTailFirst(const LowerTail& lowerTail, const UpperTail& upperTail) {
  const double F = lowerTail();
  if (F > 0.5) {
    const double G = upperTail();
    return {.F = 1.0 - G, .G = G};
  }
  return {.F = F, .G = 1.0 - F};
}

}  // namespace doublelib
