#include <array>

#include "grafkav/chi_square_range.h"
#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/legend_fractiles.h"
#include "grafkav/range_constants.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

using Model = model::Gamma<float>;

// The formulas have no value for a shape or a rate that is not above 0 (a root or a
// logarithm of a negative number): those restart the cycle like the checked entries do.
constexpr std::array<PlotterParameter, 2> kParameters = {{
    {.fills = &catalogue::kGammaShape, .text = "Número prefijado de fallas = ", .legend = "r = "},
    {.fills = &catalogue::kGammaRate, .text = "Tasa de fallas lambda = ", .legend = "  Lambda = "},
}};
static_assert(asksEachParameterOnce(kParameters, Model::kCode));

constexpr int kFirstStep = 1;

double density(const Model& m, const Graph&, float x) { return numlib::density(m, x); }

void compute(const Model& m, Graph& g) {
  // Wilson-Hilferty values of the 0.10 and 0.995 quantiles: the mean r/λ times their ratio
  // to it.
  const double r = m.r;
  const double lambda = m.L;
  g.L = static_cast<float>(numlib::wilsonHilfertyOverMean(m, -kNormal90) / (kLeftEndDivisor * lambda) * r);
  g.U = static_cast<float>(numlib::wilsonHilfertyOverMean(m, kNormal995) * r / lambda);
  // The gamma variable is a chi-square with 2r degrees of freedom divided by 2λ.
  keepRangeNearItsFractiles(g, numlib::cdf(m, g.U), 2.0f * m.r, 1.0 / (2.0 * lambda));
  // Up to r = 1 the density falls from the left end: λ is its value at 0 for r = 1.
  const float M = m.r > 1.0f ? static_cast<float>(numlib::modeDensity(m)) : m.L;
  g.M = peakTheCurveMeets(M, g.L, g.U, kFirstStep, [&](float x) { return density(m, g, x); });
  g.addItem({.probability = kRightEndProbability, .closing = ") = ", .value = trueFractile(m, kRightEndProbability)});
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry = plottedDensity<compute, heightOverPeak<density>>(
      kParameters, {.name = "Distribucion Gamma", .firstStep = kFirstStep, .pointPass = PointPass::BelowTop});
  return kEntry;
}

}  // namespace grafkav
