#include <array>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

using Model = model::InvertedGamma<float>;

// A shape below 0.3 is answered and asked for again in place; a scale that is not above 0 has
// no logarithm and ends the dialogue like a failed test.
constexpr std::array<PlotterParameter, 2> kParameters = {{
    {.fills = &catalogue::kInvertedGammaShape,
     .askAgainBelow = 0.3f,
     .noticeLabel = "r=",
     .notice = " es un valor infrecuente",
     .legend = "r = "},
    {.fills = &catalogue::kInvertedGammaScale, .legend = "  Lambda = "},
}};
static_assert(asksEachParameterOnce(kParameters, Model::kCode));

// Up to this shape the right tail is so long that the range ends at the 0.8 quantile.
constexpr float kLongTailShape = 2.0f;

constexpr int kFirstStep = 0;

double density(const Model& m, const Graph&, float x) { return numlib::density(m, x); }

// The fractile whose upper tail is q.
float rangeEnd(const Model& m, float q) { return static_cast<float>(numlib::upperTailFractile(m, q)); }

void compute(const Model& m, Graph& g) {
  // The ends are found by their upper tails: 0.99 for the 0.01 quantile, and so on.
  constexpr float pL = 0.01f;
  const bool longTail = m.r <= kLongTailShape;
  const float pU = longTail ? 0.8f : 0.99f;
  g.L = rangeEnd(m, 0.99f);
  g.U = rangeEnd(m, longTail ? 0.2f : 0.01f);
  keepRangeEndsTrue(g, m, pL, pU, ")= ", ") = ");
  g.M = peakTheCurveMeets(static_cast<float>(numlib::modeDensity(m)), g.L, g.U, kFirstStep,
                          [&](float x) { return density(m, g, x); });
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry = plottedDensity<compute, heightOverPeak<density>>(
      kParameters, {.name = "Distribucion Gamma invertida", .axes = AxesForm::Dotted, .firstStep = kFirstStep});
  return kEntry;
}

}  // namespace grafkav
