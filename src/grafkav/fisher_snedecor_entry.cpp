#include <array>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/graph_maps.h"
#include "numlib/snedecor_density.h"
#include "numlib/snedecor_quantile.h"

namespace grafkav {

namespace {

constexpr std::array<Prompt, 2> kPrompts = {{
    {.text = "Número de grados de libertad del numerador = ", .emptyLines = 0, .accepts = catalogue::kPositive},
    {.text = "Número de grados de libertad del denominador = ", .emptyLines = 0, .accepts = catalogue::kPositive},
}};

constexpr std::array<std::string_view, 2> kParameterTexts = {"N1 = ", "  N2 = "};

constexpr int kFirstStep = 0;

float numerator(const Graph& g) { return g.p[0]; }
float denominator(const Graph& g) { return g.p[1]; }

double density(const Graph& g, float x) {
  return numlib::snedecorDensity(x, numerator(g), denominator(g), {g.C, g.logC});
}

bool compute(Graph& g) {
  const float n1 = numerator(g);
  const float n2 = denominator(g);
  // Up to 2 numerator degrees of freedom the density falls from 0 and its tail is long.
  float pL = 0.01f;
  float pU = 0.99f;
  if (n1 <= 2.0f) {
    pL = 0.2f;
    pU = n2 <= 3.0f ? 0.8f : 0.5f;
  }
  g.L = numlib::snedecorQuantile(n1, n2, pL);
  g.U = numlib::snedecorQuantile(n1, n2, pU);
  const numlib::DensityConstant C = numlib::snedecorDensityConstant(n1, n2);
  g.C = C.value;
  g.logC = C.log;
  if (n1 < 2.0f) {
    // The density is unbounded at 0: the peak is the largest density over the range.
    g.M = peakOverSteps(g.L, g.U, kFirstStep, [&g](float x) { return density(g, x); });
  } else {
    // The density at the mode.
    g.M = static_cast<float>(density(g, numlib::snedecorMode(n1, n2)));
  }
  g.axisLabel = g.M;
  g.addItem({.probability = pL, .closing = ")=", .value = g.L});
  g.addItem({.probability = pU, .closing = ")=", .value = g.U});
  return true;
}

float height(const Graph& g, float x) { return heightOf(density(g, x), g.M); }

}  // namespace

const DensityEntry& fisherSnedecorEntry() {
  static const DensityEntry kEntry{
      .code = 19,
      .menuHeading = "    DISTRIBUCION F DE FISHER-SNEDECOR",
      .dialogueHeading = "DISTRIBUCION F DE FISHER-SNEDECOR",
      .prompts = kPrompts,
      .compute = compute,
      .height = height,
      .axes = AxesForm::Dotted,
      .curve = CurveForm::ClippedJoined,
      .firstStep = kFirstStep,
      .pointPass = PointPass::None,
      .marks = MarksForm::Standard,
      .name = "Distribucion F de FISHER-SNEDECOR",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

}  // namespace grafkav
