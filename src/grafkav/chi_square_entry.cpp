#include <array>

#include "grafkav/chi_square_range.h"
#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/legend_fractiles.h"
#include "grafkav/range_constants.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

using Model = model::ChiSquare<float>;

// Degrees of freedom that are not above 0 leave the formulas without a value (a root of a
// negative number, log-gamma at a non-positive argument): they restart the cycle.
constexpr std::array<PlotterParameter, 1> kParameters = {{
    {.fills = &catalogue::kDegreesOfFreedom,
     .text = "Número de grados de libertad = ",
     .legend = "Número de grados de libertad = "},
}};
static_assert(asksEachParameterOnce(kParameters, Model::kCode));

constexpr int kFirstStep = 0;

double density(const Model& m, const Graph&, float x) { return numlib::density(m, x); }

void compute(const Model& m, Graph& g) {
  // Wilson-Hilferty values of the 0.10 and 0.995 quantiles: the mean n times their ratio
  // to it.
  const double n = m.nu;
  g.L = static_cast<float>(numlib::wilsonHilfertyOverMean(m, -kNormal90) * n / kLeftEndDivisor);
  g.U = static_cast<float>(numlib::wilsonHilfertyOverMean(m, kNormal995) * n);
  keepRangeNearItsFractiles(g, numlib::cdf(m, g.U), m.nu, 1.0);
  // Up to 2 degrees of freedom the density falls from the left end: 0.5 is its value at 0
  // for 2.
  const float M = m.nu > 2.0f ? static_cast<float>(numlib::modeDensity(m)) : 0.5f;
  g.M = peakTheCurveMeets(M, g.L, g.U, kFirstStep, [&](float x) { return density(m, g, x); });
  g.addItem({.probability = kRightEndProbability, .closing = ") = ", .value = trueFractile(m, kRightEndProbability)});
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry = plottedDensity<compute, heightOverPeak<density>>(
      kParameters, {.name = "Distribucion Chi-Cuadrado", .firstStep = kFirstStep});
  return kEntry;
}

}  // namespace grafkav
