#include <array>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/graph_maps.h"
#include "grafkav/range_constants.h"
#include "numlib/normal_density.h"
#include "numlib/normal_fractile.h"

namespace grafkav {

namespace {

constexpr std::array<Prompt, 2> kPrompts = {{
    {.text = "Media µ = "},
    {.text = "Desvío estándar σ = ", .emptyLines = 0, .accepts = catalogue::kPositive},
}};

constexpr std::array<std::string_view, 2> kParameterTexts = {"µ = ", "  σ = "};

float mu(const Graph& g) { return g.p[0]; }
float sigma(const Graph& g) { return g.p[1]; }

bool compute(Graph& g) {
  g.L = static_cast<float>(numlib::normalFractile(mu(g), sigma(g), -kNormal995));
  g.U = static_cast<float>(numlib::normalFractile(mu(g), sigma(g), kNormal995));
  g.M = static_cast<float>(numlib::normalModeDensity(sigma(g), g.pi));
  g.axisLabel = g.M;
  // µ + 2.58σ is the 0.995 quantile (the 0.99 one is µ + 2.326σ); the legend names it so,
  // as the gamma and chi-square legends name their 2.58 ends.
  g.addItem({.probability = 0.995f, .closing = ")=", .value = g.U, .freeFormatValue = true});
  return true;
}

float height(const Graph& g, float x) { return heightOf(numlib::normalDensity(x, mu(g), sigma(g), g.pi), g.M); }

}  // namespace

const DensityEntry& normalEntry() {
  static const DensityEntry kEntry{
      .code = 7,
      .menuHeading = "    DISTRIBUCION NORMAL",
      .dialogueHeading = "DISTRIBUCION NORMAL",
      .prompts = kPrompts,
      .compute = compute,
      .height = height,
      .axes = AxesForm::Standard,
      .curve = CurveForm::Points,
      .firstStep = 1,
      .pointPass = PointPass::None,
      .marks = MarksForm::Standard,
      .name = "Distribucion normal",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

}  // namespace grafkav
