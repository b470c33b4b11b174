/*
 * Computes both moments in double precision and rounds only the results.
 */
#include "numlib/beta_moments.h"

#include <cmath>

namespace numlib {

BetaMoments betaMoments(float a, float b) {
  const double sum = static_cast<double>(a) + b;
  BetaMoments out;
  out.mean = static_cast<float>(a / sum);
  // For a = 1, b = 3: √(0.75/5 · 0.25) ≈ 0.194.
  out.deviation = static_cast<float>(std::sqrt((1 - static_cast<double>(out.mean)) / (sum + 1) * out.mean));
  return out;
}

}  // namespace numlib
