#include <array>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/legend_fractiles.h"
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

constexpr int kFirstStep = 1;

double density(const Model& m, const Graph& g, float x) { return numlib::density(m, x, g.pi); }

void compute(const Model& m, Graph& g) {
  g.L = static_cast<float>(numlib::fractileAt(m, -kNormal995) / kLeftEndDivisor);
  const bool wide = m.sigma > kWideSigma;
  g.U = static_cast<float>(wide ? numlib::median(m) : numlib::fractileAt(m, kNormal90));
  // A wide σ* puts the mode far left of the range's first step: the peak is then what the
  // curve reaches.
  g.M = peakTheCurveMeets(static_cast<float>(numlib::modeDensity(m, g.pi)), g.L, g.U, kFirstStep,
                          [&](float x) { return density(m, g, x); });
  // e^(µ* + 1.28σ*) is near the 0.9 quantile e^(µ* + 1.2816σ*): the legend names that.
  const float p = wide ? 0.5f : 0.9f;
  g.addItem({.probability = p, .closing = ") = ", .value = trueFractile(m, p)});
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry =
      plottedDensity<compute, heightOverPeak<density>>(kParameters, {.name = "Distribucion log-normal"});
  return kEntry;
}

}  // namespace grafkav
