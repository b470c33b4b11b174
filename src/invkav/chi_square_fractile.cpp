#include "invkav/chi_square_fractile.h"

#include <cfloat>
#include <cmath>

#include "numlib/chi_square_quantile.h"
#include "numlib/gamma_leading_term.h"

namespace invkav {

std::optional<ChiSquareFractile> chiSquareFractile(float Nu, float A) {
  const float q = numlib::chiSquareQuantile(Nu, A);
  if (std::isnan(q)) return std::nullopt;
  if (q >= FLT_MIN) return ChiSquareFractile{q, std::log(static_cast<double>(q)), false};
  // 0 or a subnormal float: the digits come from the leading term instead.
  const double logX = numlib::chiSquareLogFractileBelowSingle(Nu, A);
  if (std::isnan(logX)) return std::nullopt;
  return ChiSquareFractile{0.0f, logX, true};
}

}  // namespace invkav
