#include "numlib/snedecor_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/incomplete_beta.h"

namespace numlib {

float snedecorBetaArgument(float y, float N1, float N2) {
  return static_cast<float>(static_cast<double>(N1) / (static_cast<double>(y) * N1 + N2) * y);
}

Counted<double> snedecorCdfCounted(float y, float N1, float N2) {
  if (std::isnan(y) || !(N1 > 0.0f) || !(N2 > 0.0f)) return {std::numeric_limits<double>::quiet_NaN(), 0};
  // A negative y would give a beta argument outside [0, 1] for y·N1 < −N2.
  if (y <= 0.0f) return {0.0, 0};
  if (std::isinf(y)) return {1.0, 0};
  return incompleteBetaCounted(snedecorBetaArgument(y, N1, N2), N1 / 2.0f, N2 / 2.0f);
}

double snedecorCdf(float y, float N1, float N2) { return snedecorCdfCounted(y, N1, N2).value; }

PreparedSnedecorCdf prepareSnedecorCdf(float N1, float N2) {
  return {N1, N2, prepareIncompleteBeta(N1 / 2.0f, N2 / 2.0f)};
}

Counted<double> evaluate(const PreparedSnedecorCdf& snedecor, float y) {
  const float N1 = snedecor.N1;
  const float N2 = snedecor.N2;
  if (std::isnan(y) || !(N1 > 0.0f) || !(N2 > 0.0f)) return {std::numeric_limits<double>::quiet_NaN(), 0};
  if (y <= 0.0f) return {0.0, 0};
  if (std::isinf(y)) return {1.0, 0};
  return evaluate(snedecor.beta, snedecorBetaArgument(y, N1, N2));
}

}  // namespace numlib
