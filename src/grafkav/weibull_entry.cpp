#include <array>
#include <cmath>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/range_constants.h"
#include "numlib/weibull.h"

namespace grafkav {

namespace {

using Check = ParameterPrompt::Check;

constexpr std::array<ParameterPrompt, 2> kPrompts = {{
    {.text = "Parámetro de escala ß (Proporcional a la media)= ", .check = Check::Positive},
    {.text = "Parámetro de forma w = ", .check = Check::Positive},
}};

constexpr std::array<std::string_view, 2> kParameterTexts = {"ß = ", "  w = "};

constexpr int kFirstStep = 1;

float scale(const Graph& g) { return g.p[0]; }
float shape(const Graph& g) { return g.p[1]; }

double density(const Graph& g, float x) { return numlib::weibullDensity(x, scale(g), shape(g)); }

bool compute(Graph& g) {
  const double beta = scale(g);
  const double w = shape(g);
  g.L = static_cast<float>(std::pow(-std::log(static_cast<double>(0.9f)), 1.0 / w) * beta / kLeftEndDivisor);
  g.U = static_cast<float>(std::pow(-std::log(static_cast<double>(0.01f)), 1.0 / w) * beta);
  if (shape(g) > 1.0f) {
    // The density at the mode ß·q^(1/w).
    const float q = static_cast<float>(1.0 - 1.0 / w);
    g.M = static_cast<float>(std::pow(q, static_cast<double>(q)) / (beta * std::exp(static_cast<double>(q))) * w);
  } else {
    // w/ß, the density at 0 for w = 1; below it the curve leaves the top of the frame near
    // L, unless it never comes down to w/ß at all.
    g.M = reachedPeak(static_cast<float>(w / beta), g.L, g.U, kFirstStep, [&g](float x) { return density(g, x); });
  }
  g.axisLabel = g.M;
  g.addItem({.probability = 0.99f, .closing = ") = ", .value = g.U});
  return true;
}

float height(const Graph& g, float x) {
  const double beta = scale(g);
  const double w = shape(g);
  const double z = x / beta;
  return static_cast<float>(std::pow(z, w - 1.0) / (std::exp(std::pow(z, w)) * beta * g.M) * w * 120.0);
}

}  // namespace

const DensityEntry& weibullEntry() {
  static const DensityEntry kEntry{
      .code = 10,
      .menuHeading = "    DISTRIBUCION DE WEIBULL",
      .dialogueHeading = "DISTRIBUCION DE WEIBULL",
      .prompts = kPrompts,
      .compute = compute,
      .height = height,
      .axes = AxesForm::Standard,
      .curve = CurveForm::Joined,
      .firstStep = kFirstStep,
      .pointPass = PointPass::All,
      .marks = MarksForm::Standard,
      .name = "Distribucion de WEIBULL",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

}  // namespace grafkav
