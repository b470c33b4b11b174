#include <array>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/graph_maps.h"
#include "numlib/gumbel_maximum.h"
#include "numlib/gumbel_minimum.h"
#include "numlib/gumbel_mode_density.h"

namespace grafkav {

namespace {

// Both Gumbel entries ask the same; the mode may have any value.
constexpr std::array<Prompt, 2> kPrompts = {{
    {.text = "Parámetro de escala ß (Proporcional al desvío)= ", .emptyLines = 0, .accepts = catalogue::kPositive},
    {.text = "Modo Θ = "},
}};

constexpr std::array<std::string_view, 2> kParameterTexts = {"ß = ", "  Θ = "};

float scale(const Graph& g) { return g.p[0]; }
float mode(const Graph& g) { return g.p[1]; }

void finish(Graph& g) {
  g.M = static_cast<float>(numlib::gumbelModeDensity(scale(g)));
  g.axisLabel = g.M;
  g.addItem({.probability = 0.01f, .closing = ") = ", .value = g.L});
  g.addItem({.probability = 0.99f, .closing = ") = ", .value = g.U});
}

// The range ends are the 0.01 and 0.99 fractiles.
bool computeMinimum(Graph& g) {
  auto fractile = [&g](float upperTail) {
    return static_cast<float>(
        numlib::gumbelMinimumFractile(mode(g), scale(g), numlib::gumbelMinimumLevelTermOfUpperTail(upperTail)));
  };
  g.L = fractile(0.99f);
  g.U = fractile(0.01f);
  finish(g);
  return true;
}

bool computeMaximum(Graph& g) {
  auto fractile = [&g](float A) {
    return static_cast<float>(numlib::gumbelMaximumFractile(mode(g), scale(g), numlib::gumbelMaximumLevelTerm(A)));
  };
  g.L = fractile(0.01f);
  g.U = fractile(0.99f);
  finish(g);
  return true;
}

float heightMinimum(const Graph& g, float x) {
  return heightOf(numlib::gumbelMinimumDensity(x, mode(g), scale(g)), g.M);
}

float heightMaximum(const Graph& g, float x) {
  return heightOf(numlib::gumbelMaximumDensity(x, mode(g), scale(g)), g.M);
}

}  // namespace

const DensityEntry& gumbelMinimumEntry() {
  static const DensityEntry kEntry{
      .code = 11,
      .menuHeading = "    DISTRIBUCION DE GUMBEL DEL MINIMO",
      .dialogueHeading = "DISTRIBUCION DE GUMBEL DEL MINIMO",
      .prompts = kPrompts,
      .compute = computeMinimum,
      .height = heightMinimum,
      .axes = AxesForm::Standard,
      .curve = CurveForm::Joined,
      .firstStep = 1,
      .pointPass = PointPass::None,
      .marks = MarksForm::Standard,
      .name = "Distribucion de GUMBEL del mínimo",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

const DensityEntry& gumbelMaximumEntry() {
  static const DensityEntry kEntry{
      .code = 12,
      .menuHeading = "    DISTRIBUCION DE GUMBEL DEL MAXIMO",
      .dialogueHeading = "DISTRIBUCION DE GUMBEL DEL MAXIMO",
      .prompts = kPrompts,
      .compute = computeMaximum,
      .height = heightMaximum,
      .axes = AxesForm::Standard,
      .curve = CurveForm::Joined,
      .firstStep = 1,
      .pointPass = PointPass::None,
      .marks = MarksForm::Standard,
      .name = "Distribucion de GUMBEL del máximo",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

}  // namespace grafkav
