/*
 * Evaluates the Snedecor distribution through two incomplete beta functions with exchanged shapes.
 * The one-off functions prepare and evaluate in one call, so they take the same path as a caller
 * that keeps the prepared object for many y. The evaluation settles special arguments first, then
 * lets the size of the complement W choose the form.
 */
#include "numlib/snedecor_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/beta_complement.h"
#include "numlib/incomplete_beta.h"

namespace numlib {

float snedecorBetaArgument(float y, float N1, float N2) {
  // y is widened before multiplying: a product of two floats can pass the float range but not the
  // double range.
  return static_cast<float>(static_cast<double>(N1) / (static_cast<double>(y) * N1 + N2) * y);
}

double snedecorComplement(float y, float N1, float N2) {
  return static_cast<double>(N2) / (static_cast<double>(y) * N1 + N2);
}

namespace {

// F = 1 − I_W(N2/2, N1/2) from the upper tail on the complement.
Counted<double> fromTail(Counted<double> tail) {
  tail.value = 1.0 - tail.value;
  return tail;
}

}  // namespace

Counted<double> snedecorCdfCounted(float y, float N1, float N2) { return evaluate(prepareSnedecorCdf(N1, N2), y); }

double snedecorCdf(float y, float N1, float N2) { return snedecorCdfCounted(y, N1, N2).value; }

PreparedSnedecorCdf prepareSnedecorCdf(float N1, float N2) {
  PreparedSnedecorCdf snedecor;
  snedecor.N1 = N1;
  snedecor.N2 = N2;
  snedecor.beta = prepareIncompleteBeta(N1 / 2.0f, N2 / 2.0f);
  snedecor.tail = exchangeShapes(snedecor.beta);
  return snedecor;
}

Counted<double> evaluate(const PreparedSnedecorCdf& snedecor, float y) {
  const float N1 = snedecor.N1;
  const float N2 = snedecor.N2;
  // The negated tests also catch NaN degrees of freedom, and they come first, so y ≤ 0 cannot hide
  // them.
  if (std::isnan(y) || !(N1 > 0.0f) || !(N2 > 0.0f)) return {std::numeric_limits<double>::quiet_NaN(), 0};
  if (y <= 0.0f) return {0.0, 0};
  if (std::isinf(y)) return {1.0, 0};
  const double W = snedecorComplement(y, N1, N2);
  if (W < kSmallComplement) return fromTail(evaluateDoubleArgument(snedecor.tail, W));
  return evaluate(snedecor.beta, snedecorBetaArgument(y, N1, N2));
}

}  // namespace numlib
