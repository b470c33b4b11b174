#include "grafkav/chi_square_range.h"

#include <cmath>

#include "grafkav/range_constants.h"
#include "numlib/chi_square_quantile.h"

namespace grafkav {

namespace {

// Half a unit of the legend's third decimal.
constexpr double kLegendResolution = 0.0005;
constexpr float kLeftEndProbability = 0.10f;

}  // namespace

void keepRangeTrueToItsLegend(Graph& g, double probabilityAtU, float nu, double scale) {
  // A distribution function without a value here gives no reason to move the range.
  if (std::isnan(probabilityAtU) || std::fabs(probabilityAtU - kRightEndProbability) < kLegendResolution) return;
  const float upper = numlib::chiSquareQuantile(nu, kRightEndProbability);
  const float lower = numlib::chiSquareQuantile(nu, kLeftEndProbability);
  g.U = static_cast<float>(upper * scale);
  g.L = static_cast<float>(lower * scale / kLeftEndDivisor);
}

}  // namespace grafkav
