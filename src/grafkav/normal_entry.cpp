#include <array>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/graph_legend.h"
#include "grafkav/legend_fractiles.h"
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

// The points form starts at step 1.
constexpr int kFirstStep = 1;
constexpr float kItemProbability = 0.995f;

double density(const Model& m, const Graph& g, float x) { return numlib::density(m, x, g.pi); }

void compute(const Model& m, Graph& g) {
  g.L = static_cast<float>(numlib::fractileAt(m, -kNormal995));
  g.U = static_cast<float>(numlib::fractileAt(m, kNormal995));
  g.M = peakTheCurveMeets(static_cast<float>(numlib::modeDensity(m, g.pi)), g.L, g.U, kFirstStep,
                          [&](float x) { return density(m, g, x); });
  // The range ends at µ + 2.58σ, near the 0.995 quantile µ + 2.5758σ (the 0.99 one is
  // µ + 2.326σ); the legend names that quantile, in free format with as many digits as
  // µ + 2.58σ shows (2.58 for the standard normal), its own true digits.
  g.addItem({.probability = kItemProbability,
             .closing = ")=",
             .value = trueFractile(m, kItemProbability),
             .freeFormatDigits = freeFormatDigitsOf(g.U)});
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry = plottedDensity<compute, heightOverPeak<density>>(
      kParameters, {.name = "Distribucion normal", .curve = CurveForm::Points});
  return kEntry;
}

}  // namespace grafkav
