#include <array>

#include "grafkav/density_catalogue.h"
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

double density(const Model& m, const Graph&, float x) { return numlib::density(m, x); }

// The fractile whose upper tail is q.
float rangeEnd(const Model& m, float q) { return static_cast<float>(numlib::upperTailFractile(m, q)); }

void compute(const Model& m, Graph& g) {
  g.L = rangeEnd(m, 0.99f);
  float pU = 0.99f;
  if (m.r <= kLongTailShape) {
    g.U = rangeEnd(m, 0.2f);
    pU = 0.8f;
  } else {
    g.U = rangeEnd(m, 0.01f);
  }
  g.M = static_cast<float>(numlib::modeDensity(m));
  g.addItem({.probability = 0.01f, .closing = ")= ", .value = g.L});
  g.addItem({.probability = pU, .closing = ") = ", .value = g.U});
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry{
      .code = Model::kCode,
      .parameters = kParameters,
      .compute = computeFor<compute>,
      .height = heightOverPeak<density>,
      .axes = AxesForm::Dotted,
      .firstStep = 0,
      .name = "Distribucion Gamma invertida",
  };
  return kEntry;
}

}  // namespace grafkav
