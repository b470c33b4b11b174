#include <array>
#include <cmath>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/graph_maps.h"
#include "numlib/gumbel_maximum.h"
#include "numlib/gumbel_minimum.h"

namespace grafkav {

namespace {

using Check = ParameterPrompt::Check;

// Both Gumbel entries ask the same; the mode may have any value.
constexpr std::array<ParameterPrompt, 2> kPrompts = {{
    {.text = "Parámetro de escala ß (Proporcional al desvío)= ", .check = Check::Positive},
    {.text = "Modo Θ = ", .emptyLineAfter = true},
}};

constexpr std::array<std::string_view, 2> kParameterTexts = {"ß = ", "  Θ = "};

float scale(const Graph& g) { return g.p[0]; }
float mode(const Graph& g) { return g.p[1]; }

// ln(−ln p) for the probabilities of the range ends.
double logMinusLog(float p) { return std::log(-std::log(static_cast<double>(p))); }

void finish(Graph& g) {
  g.M = static_cast<float>(std::exp(-1.0) / scale(g));
  g.axisLabel = g.M;
  g.addItem({.probability = 0.01f, .closing = ") = ", .value = g.L});
  g.addItem({.probability = 0.99f, .closing = ") = ", .value = g.U});
}

bool computeMinimum(Graph& g) {
  g.L = static_cast<float>(logMinusLog(0.99f) * scale(g) + mode(g));
  g.U = static_cast<float>(logMinusLog(0.01f) * scale(g) + mode(g));
  finish(g);
  return true;
}

bool computeMaximum(Graph& g) {
  g.L = static_cast<float>(mode(g) - logMinusLog(0.01f) * scale(g));
  g.U = static_cast<float>(mode(g) - logMinusLog(0.99f) * scale(g));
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
