#include <array>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/graph_maps.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

using Model = model::InvertedBeta<float>;

constexpr std::array<PlotterParameter, 3> kParameters = {{
    {.fills = &catalogue::kInvertedBetaFirst, .emptyLines = 0, .legend = "a = "},
    {.fills = &catalogue::kInvertedBetaSecond, .emptyLines = 0, .legend = "  b = "},
    {.fills = &catalogue::kInvertedBetaScale, .emptyLines = 0, .legend = "  τ = "},
}};
static_assert(asksEachParameterOnce(kParameters, Model::kCode));

// Shared by the entry and by the peak search in compute, so that both begin at the same step.
constexpr int kFirstStep = 0;

float rangeEnd(const Model& m, float p) { return static_cast<float>(numlib::fractile(m, p)); }

void compute(const Model& m, Graph& g) {
  // Shapes up to 1 have long tails: the range then stops at the 0.2 or 0.8 quantile.
  const float pL = m.a <= 1.0f ? 0.2f : 0.01f;
  const float pU = m.b <= 1.0f ? 0.8f : 0.99f;
  g.L = rangeEnd(m, pL);
  g.U = rangeEnd(m, pU);
  keepRangeEndsTrue(g, m, pL, pU, ")=", ")=");
  g.C = numlib::densityConstant(m);
  const auto density = [&](float x) { return numlib::density(m, x, g.C); };
  if (m.a < 1.0f) {
    // The density is unbounded at 0: the peak is the largest density over the range.
    g.M = peakOverSteps(g.L, g.U, kFirstStep, density);
  } else {
    // For a = 1 the mode 0 lies left of the 0.2 quantile where the range starts.
    g.M = peakTheCurveMeets(static_cast<float>(numlib::modeDensity(m, g.C)), g.L, g.U, kFirstStep, density);
  }
}

float height(const Model& m, const Graph& g, float x) {
  return static_cast<float>(numlib::relativeDensity(m, x, g.C, g.M, kPeakHeight));
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry =
      plottedDensity<compute, heightFor<height>>(kParameters, {.name = "Distribucion Beta invertida",
                                                               .axes = AxesForm::Dotted,
                                                               .curve = CurveForm::ClippedJoinedWithPoints,
                                                               .firstStep = kFirstStep});
  return kEntry;
}

}  // namespace grafkav
