#include <array>

#include "grafkav/density_catalogue.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

using Model = model::Pareto<float>;

constexpr std::array<PlotterParameter, 2> kParameters = {{
    {.fills = &catalogue::kParetoMinimum, .emptyLines = 0, .legend = "Θ = "},
    {.fills = &catalogue::kParetoShape, .text = "Parámetro de forma b = ", .emptyLines = 0, .legend = "  b = "},
}};
static_assert(asksEachParameterOnce(kParameters, Model::kCode));

double density(const Model& m, const Graph&, float x) { return numlib::density(m, x); }

void compute(const Model& m, Graph& g) {
  g.L = m.theta;
  g.U = static_cast<float>(numlib::upperTailFractile(m, 0.01f));
  g.M = static_cast<float>(numlib::modeDensity(m));
  g.addItem({.probability = 0.99f, .closing = ")=", .value = g.U});
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry{
      .code = Model::kCode,
      .parameters = kParameters,
      .compute = computeFor<compute>,
      .height = heightOverPeak<density>,
      .name = "Distribucion de PARETO",
  };
  return kEntry;
}

}  // namespace grafkav
