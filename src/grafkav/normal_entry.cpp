#include <array>

#include "grafkav/density_catalogue.h"
#include "grafkav/range_constants.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

using Model = model::Normal<float>;

constexpr std::array<PlotterParameter, 2> kParameters = {{
    {.fills = &catalogue::kNormalMean, .text = "Media µ = ", .legend = "µ = "},
    {.fills = &catalogue::kNormalDeviation, .emptyLines = 0, .legend = "  σ = "},
}};
static_assert(asksEachParameterOnce(kParameters, Model::kCode));

double density(const Model& m, const Graph& g, float x) { return numlib::density(m, x, g.pi); }

void compute(const Model& m, Graph& g) {
  g.L = static_cast<float>(numlib::fractileAt(m, -kNormal995));
  g.U = static_cast<float>(numlib::fractileAt(m, kNormal995));
  g.M = static_cast<float>(numlib::modeDensity(m, g.pi));
  // µ + 2.58σ is the 0.995 quantile (the 0.99 one is µ + 2.326σ); the legend names it so,
  // as the gamma and chi-square legends name their 2.58 ends.
  g.addItem({.probability = 0.995f, .closing = ")=", .value = g.U, .freeFormatValue = true});
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry{
      .code = Model::kCode,
      .parameters = kParameters,
      .compute = computeFor<compute>,
      .height = heightOverPeak<density>,
      .curve = CurveForm::Points,
      .name = "Distribucion normal",
  };
  return kEntry;
}

}  // namespace grafkav
