#include <array>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

using Model = model::FisherSnedecor<float>;

constexpr std::array<PlotterParameter, 2> kParameters = {{
    {.fills = &catalogue::kNumeratorDegrees,
     .text = "Número de grados de libertad del numerador = ",
     .emptyLines = 0,
     .legend = "N1 = "},
    {.fills = &catalogue::kDenominatorDegrees,
     .text = "Número de grados de libertad del denominador = ",
     .emptyLines = 0,
     .legend = "  N2 = "},
}};
static_assert(asksEachParameterOnce(kParameters, Model::kCode));

constexpr int kFirstStep = 0;

double density(const Model& m, const Graph& g, float x) { return numlib::density(m, x, g.C); }

void compute(const Model& m, Graph& g) {
  // Up to 2 numerator degrees of freedom the density falls from 0 and its tail is long.
  float pL = 0.01f;
  float pU = 0.99f;
  if (m.n1 <= 2.0f) {
    pL = 0.2f;
    pU = m.n2 <= 3.0f ? 0.8f : 0.5f;
  }
  g.L = numlib::quantile(m, pL);
  g.U = numlib::quantile(m, pU);
  keepRangeEndsTrue(g, m, pL, pU, ")=", ")=");
  g.C = numlib::densityConstant(m);
  const auto curve = [&](float x) { return density(m, g, x); };
  if (m.n1 < 2.0f) {
    // The density is unbounded at 0: the peak is the largest density over the range.
    g.M = peakOverSteps(g.L, g.U, kFirstStep, curve);
  } else {
    // The density at the mode; for N1 = 2 the mode 0 lies left of the 0.2 quantile where
    // the range starts.
    g.M = peakTheCurveMeets(static_cast<float>(density(m, g, numlib::mode(m))), g.L, g.U, kFirstStep, curve);
  }
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry =
      plottedDensity<compute, heightOverPeak<density>>(kParameters, {.name = "Distribucion F de FISHER-SNEDECOR",
                                                                     .heading = "DISTRIBUCION F DE FISHER-SNEDECOR",
                                                                     .axes = AxesForm::Dotted,
                                                                     .curve = CurveForm::ClippedJoined,
                                                                     .firstStep = kFirstStep});
  return kEntry;
}

}  // namespace grafkav
