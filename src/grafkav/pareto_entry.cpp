#include <array>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/legend_fractiles.h"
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

constexpr int kFirstStep = 1;

void compute(const Model& m, Graph& g) {
  g.L = m.theta;
  g.U = static_cast<float>(numlib::upperTailFractile(m, 0.01f));
  // The density is largest at the minimum Θ = L, which the curve from step 1 does not
  // draw: for small shapes it falls so fast that the curve tops out far below b/Θ.
  g.M = peakTheCurveMeets(static_cast<float>(numlib::modeDensity(m)), g.L, g.U, kFirstStep,
                          [&](float x) { return density(m, g, x); });
  g.addItem({.probability = 0.99f, .closing = ")=", .value = trueFractile(m, 0.99f)});
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry =
      plottedDensity<compute, heightOverPeak<density>>(kParameters, {.name = "Distribucion de PARETO"});
  return kEntry;
}

}  // namespace grafkav
