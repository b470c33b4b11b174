#include "solvers/chi_square_fractile.h"

#include <cfloat>
#include <cmath>

#include "numlib/chi_square_quantile.h"
#include "numlib/gamma_leading_term.h"
#include "solvers/true_cdfs.h"

namespace solvers {

std::optional<ChiSquareFractile> chiSquareFractile(float Nu, float A) {
  const float q = numlib::chiSquareQuantile(Nu, A);
  if (std::isnan(q)) return std::nullopt;
  if (q >= FLT_MIN) {
    ChiSquareFractile out{q, std::log(static_cast<double>(q)), false, std::nullopt};
    // The search is good to its tolerance 1E−5 (less for fractiles near 0).
    out.root = narrowFractile(model::ChiSquare<float>{.nu = Nu}, A, q);
    if (out.root) {
      out.value = out.root->answer();
      out.logValue = std::log(static_cast<double>(out.value));
    }
    return out;
  }
  // 0 or a subnormal float: the digits come from the leading term instead.
  const double logX = numlib::chiSquareLogFractileBelowSingle(Nu, A);
  if (std::isnan(logX)) return std::nullopt;
  return ChiSquareFractile{0.0f, logX, true, std::nullopt};
}

}  // namespace solvers
