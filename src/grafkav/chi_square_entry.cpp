#include <array>
#include <string_view>

#include "grafkav/chi_square_range.h"
#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/graph_maps.h"
#include "grafkav/range_constants.h"
#include "numlib/chi_square_cdf.h"
#include "numlib/chi_square_density.h"
#include "numlib/wilson_hilferty.h"

namespace grafkav {

namespace {

// Degrees of freedom that are not above 0 leave the formulas without a value (a root of a
// negative number, log-gamma at a non-positive argument): they restart the cycle.
constexpr std::array<Prompt, 1> kPrompts = {{
    {.text = "Número de grados de libertad = ", .accepts = catalogue::kPositive},
}};

constexpr std::array<std::string_view, 1> kParameterTexts = {"Número de grados de libertad = "};

constexpr int kFirstStep = 0;

float freedom(const Graph& g) { return g.p[0]; }

double density(const Graph& g, float x) { return numlib::chiSquareDensity(x, freedom(g)); }

bool compute(Graph& g) {
  // Wilson-Hilferty values of the 0.10 and 0.995 quantiles: the mean n times their ratio
  // to it.
  const double n = freedom(g);
  g.L = static_cast<float>(numlib::chiSquareWilsonHilfertyOverMean(freedom(g), -kNormal90) * n / kLeftEndDivisor);
  g.U = static_cast<float>(numlib::chiSquareWilsonHilfertyOverMean(freedom(g), kNormal995) * n);
  keepRangeTrueToItsLegend(g, numlib::chiSquareCdf(g.U, freedom(g)), freedom(g), 1.0);
  if (freedom(g) > 2.0f) {
    g.M = static_cast<float>(numlib::chiSquareModeDensity(freedom(g)));
  } else {
    // 0.5, the density at 0 for 2 degrees of freedom; below them the curve leaves the top
    // of the frame near L, unless it never comes down to 0.5 at all.
    g.M = reachedPeak(0.5f, g.L, g.U, kFirstStep, [&g](float x) { return density(g, x); });
  }
  g.axisLabel = g.M;
  g.addItem({.probability = kRightEndProbability, .closing = ") = ", .value = g.U});
  return true;
}

float height(const Graph& g, float x) { return heightOf(density(g, x), g.M); }

}  // namespace

const DensityEntry& chiSquareEntry() {
  static const DensityEntry kEntry{
      .code = 17,
      .menuHeading = "    DISTRIBUCION CHI-CUADRADO",
      .dialogueHeading = "DISTRIBUCION CHI-CUADRADO",
      .prompts = kPrompts,
      .compute = compute,
      .height = height,
      .axes = AxesForm::Standard,
      .curve = CurveForm::Joined,
      .firstStep = kFirstStep,
      .pointPass = PointPass::None,
      .marks = MarksForm::Standard,
      .name = "Distribucion Chi-Cuadrado",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

}  // namespace grafkav
