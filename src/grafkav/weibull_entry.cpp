#include <array>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/graph_maps.h"
#include "grafkav/legend_fractiles.h"
#include "grafkav/range_constants.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

using Model = model::Weibull<float>;

// The scale is asked first.
constexpr std::array<PlotterParameter, 2> kParameters = {{
    {.fills = &catalogue::kScaleBeta,
     .text = "Parámetro de escala ß (Proporcional a la media)= ",
     .emptyLines = 0,
     .legend = "ß = "},
    {.fills = &catalogue::kWeibullShape, .emptyLines = 0, .legend = "  w = "},
}};
static_assert(asksEachParameterOnce(kParameters, Model::kCode));

// Used both by the peak search in compute and as the record's firstStep, so the two stay equal.
constexpr int kFirstStep = 1;

// The range runs from the 0.10 fractile, pulled towards 0, to the 0.99 fractile.
void compute(const Model& m, Graph& g) {
  g.L = static_cast<float>(numlib::upperTailFractile(m, 0.9f) / kLeftEndDivisor);
  g.U = static_cast<float>(numlib::upperTailFractile(m, 0.01f));
  // Up to w = 1 the density falls from the left end: w/ß is its value at 0 for w = 1.
  const double w = m.w;
  const float M = m.w > 1.0f ? static_cast<float>(numlib::modeDensity(m)) : static_cast<float>(w / m.beta);
  g.M = peakTheCurveMeets(M, g.L, g.U, kFirstStep, [&](float x) { return numlib::density(m, x); });
  g.addItem({.probability = 0.99f, .closing = ") = ", .value = trueFractile(m, 0.99f)});
}

float height(const Model& m, const Graph& g, float x) {
  return static_cast<float>(numlib::relativeDensity(m, x, g.M, kPeakHeight));
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry = plottedDensity<compute, heightFor<height>>(
      kParameters, {.name = "Distribucion de WEIBULL", .firstStep = kFirstStep, .pointPass = PointPass::All});
  return kEntry;
}

}  // namespace grafkav
