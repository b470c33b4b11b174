#include "grafkav/chi_square_range.h"

#include <cmath>

#include "grafkav/range_constants.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

// How far the right end's probability may lie from 0.995.
constexpr double kProbabilityResolution = 0.0005;
constexpr float kLeftEndProbability = 0.10f;

}  // namespace

void keepRangeNearItsFractiles(Graph& g, double probabilityAtU, float nu, double scale) {
  // A distribution function without a value here gives no reason to move the range.
  if (std::isnan(probabilityAtU) || std::fabs(probabilityAtU - kRightEndProbability) < kProbabilityResolution) return;
  const model::ChiSquare<float> chiSquare{.nu = nu};
  const float upper = numlib::quantile(chiSquare, kRightEndProbability);
  const float lower = numlib::quantile(chiSquare, kLeftEndProbability);
  g.U = static_cast<float>(upper * scale);
  g.L = static_cast<float>(lower * scale / kLeftEndDivisor);
}

}  // namespace grafkav
