#include <array>
#include <string_view>

#include "grafkav/chi_square_range.h"
#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/graph_maps.h"
#include "grafkav/range_constants.h"
#include "numlib/gamma_cdf.h"
#include "numlib/gamma_density.h"
#include "numlib/wilson_hilferty.h"

namespace grafkav {

namespace {

// The formulas have no value for a shape or a rate that is not above 0 (a root or a
// logarithm of a negative number): those restart the cycle like the checked entries do.
constexpr std::array<Prompt, 2> kPrompts = {{
    {.text = "Número prefijado de fallas = ", .accepts = catalogue::kPositive},
    {.text = "Tasa de fallas lambda = ", .accepts = catalogue::kPositive},
}};

constexpr std::array<std::string_view, 2> kParameterTexts = {"r = ", "  Lambda = "};

constexpr int kFirstStep = 1;

float shape(const Graph& g) { return g.p[0]; }
float rate(const Graph& g) { return g.p[1]; }

double density(const Graph& g, float x) { return numlib::gammaDensity(x, shape(g), rate(g)); }

bool compute(Graph& g) {
  // Wilson-Hilferty values of the 0.10 and 0.995 quantiles: the mean r/λ times their ratio
  // to it.
  const double r = shape(g);
  const double lambda = rate(g);
  g.L = static_cast<float>(numlib::gammaWilsonHilfertyOverMean(shape(g), -kNormal90) / (kLeftEndDivisor * lambda) * r);
  g.U = static_cast<float>(numlib::gammaWilsonHilfertyOverMean(shape(g), kNormal995) * r / lambda);
  // The gamma variable is a chi-square with 2r degrees of freedom divided by 2λ.
  keepRangeTrueToItsLegend(g, numlib::gammaCdf(g.U, shape(g), rate(g)), 2.0f * shape(g), 1.0 / (2.0 * lambda));
  if (shape(g) > 1.0f) {
    g.M = static_cast<float>(numlib::gammaModeDensity(shape(g), rate(g)));
  } else {
    // λ, the density at 0 for r = 1; below it the curve leaves the top of the frame near
    // L, unless it never comes down to λ at all.
    g.M = reachedPeak(rate(g), g.L, g.U, kFirstStep, [&g](float x) { return density(g, x); });
  }
  g.axisLabel = g.M;
  g.addItem({.probability = kRightEndProbability, .closing = ") = ", .value = g.U});
  return true;
}

float height(const Graph& g, float x) { return heightOf(density(g, x), g.M); }

}  // namespace

const DensityEntry& gammaEntry() {
  static const DensityEntry kEntry{
      .code = 9,
      .menuHeading = "    DISTRIBUCION GAMMA",
      .dialogueHeading = "DISTRIBUCION GAMMA",
      .prompts = kPrompts,
      .compute = compute,
      .height = height,
      .axes = AxesForm::Standard,
      .curve = CurveForm::Joined,
      .firstStep = kFirstStep,
      .pointPass = PointPass::BelowTop,
      .marks = MarksForm::Standard,
      .name = "Distribucion Gamma",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

}  // namespace grafkav
