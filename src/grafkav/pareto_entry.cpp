#include <array>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/graph_maps.h"
#include "numlib/pareto.h"

namespace grafkav {

namespace {

constexpr std::array<Prompt, 2> kPrompts = {{
    {.text = "Valor mínimo de la variable Θ = ", .emptyLines = 0, .accepts = catalogue::kPositive},
    {.text = "Parámetro de forma b = ", .emptyLines = 0, .accepts = catalogue::kPositive},
}};

constexpr std::array<std::string_view, 2> kParameterTexts = {"Θ = ", "  b = "};

float minimum(const Graph& g) { return g.p[0]; }
float shape(const Graph& g) { return g.p[1]; }

bool compute(Graph& g) {
  g.L = minimum(g);
  g.U = static_cast<float>(numlib::paretoUpperTailFractile(0.01f, minimum(g), shape(g)));
  g.M = static_cast<float>(numlib::paretoModeDensity(minimum(g), shape(g)));
  g.axisLabel = g.M;
  g.addItem({.probability = 0.99f, .closing = ")=", .value = g.U});
  return true;
}

float height(const Graph& g, float x) { return heightOf(numlib::paretoDensity(x, minimum(g), shape(g)), g.M); }

}  // namespace

const DensityEntry& paretoEntry() {
  static const DensityEntry kEntry{
      .code = 13,
      .menuHeading = "    DISTRIBUCION DE PARETO",
      .dialogueHeading = "DISTRIBUCION DE PARETO",
      .prompts = kPrompts,
      .compute = compute,
      .height = height,
      .axes = AxesForm::Standard,
      .curve = CurveForm::Joined,
      .firstStep = 1,
      .pointPass = PointPass::None,
      .marks = MarksForm::Standard,
      .name = "Distribucion de PARETO",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

}  // namespace grafkav
