/*
 * Gets the fractile by inverting a chi-square one.
 */
#include "numlib/inverted_gamma_fractile.h"

#include "numlib/chi_square_quantile.h"

namespace numlib {

double invertedGammaUpperTailFractile(float r, float lambda, float q) {
  // Large λ/G means small G, so q serves unchanged as lower-tail area.
  const float Q = chiSquareQuantile(2.0f * r, q);
  return static_cast<double>(lambda) / Q * 2.0;
}

}  // namespace numlib
