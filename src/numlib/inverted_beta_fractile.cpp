/*
 * Rescales one Fisher-Snedecor quantile; tau is widened first, so the product and quotient run in
 * double.
 */
#include "numlib/inverted_beta_fractile.h"

#include "numlib/snedecor_quantile.h"

namespace numlib {

double invertedBetaFractile(float a, float b, float tau, float p) {
  const float Q = snedecorQuantile(2.0f * a, 2.0f * b, p);
  return static_cast<double>(tau) * a * Q / b;
}

}  // namespace numlib
