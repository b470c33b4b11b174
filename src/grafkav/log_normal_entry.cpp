#include <array>

#include "grafkav/density_catalogue.h"
#include "grafkav/range_constants.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

using Model = model::LogNormal<float>;

constexpr std::array<PlotterParameter, 2> kParameters = {{
    {.fills = &catalogue::kLogNormalMean, .legend = "µ* = "},
    {.fills = &catalogue::kLogNormalDeviation, .emptyLines = 0, .legend = "  σ* = "},
}};
static_assert(asksEachParameterOnce(kParameters, Model::kCode));

// Above this σ* the range ends at the median e^µ*: the right tail would flatten the curve.
constexpr float kWideSigma = 2.0f;

double density(const Model& m, const Graph& g, float x) { return numlib::density(m, x, g.pi); }

void compute(const Model& m, Graph& g) {
  g.L = static_cast<float>(numlib::fractileAt(m, -kNormal995) / kLeftEndDivisor);
  const bool wide = m.sigma > kWideSigma;
  g.U = static_cast<float>(wide ? numlib::median(m) : numlib::fractileAt(m, kNormal90));
  g.M = static_cast<float>(numlib::modeDensity(m, g.pi));
  g.addItem({.probability = wide ? 0.5f : 0.9f, .closing = ") = ", .value = g.U});
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry{
      .code = Model::kCode,
      .parameters = kParameters,
      .compute = computeFor<compute>,
      .height = heightOverPeak<density>,
      .name = "Distribucion log-normal",
  };
  return kEntry;
}

}  // namespace grafkav
