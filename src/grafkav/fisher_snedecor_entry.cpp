#include <array>
#include <cmath>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/graph_maps.h"
#include "numlib/log_gamma.h"
#include "numlib/snedecor_quantile.h"

namespace grafkav {

namespace {

using Check = ParameterPrompt::Check;

constexpr std::array<ParameterPrompt, 2> kPrompts = {{
    {.text = "Número de grados de libertad del numerador = ", .check = Check::Positive},
    {.text = "Número de grados de libertad del denominador = ", .check = Check::Positive},
}};

constexpr std::array<std::string_view, 2> kParameterTexts = {"N1 = ", "  N2 = "};

constexpr int kFirstStep = 0;

float numerator(const Graph& g) { return g.p[0]; }
float denominator(const Graph& g) { return g.p[1]; }

// f(x) = C·x^(N1/2 − 1)/(N2/N1 + x)^(N1/2 + N2/2), from its logarithm where a part leaves
// the double range (denominators of 300 and more and numerators of 1000 do).
double density(const Graph& g, float x) {
  const double n1 = numerator(g);
  const double n2 = denominator(g);
  const double a = n1 / 2.0 - 1.0;
  const double b = n1 / 2.0 + n2 / 2.0;
  return directOrFromLogs(g.C, std::pow(x, a), std::pow(n2 / n1 + x, b),
                          [&] { return g.logC + logOfPower(x, a) - logOfPower(n2 / n1 + x, b); });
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
  const float half1 = n1 / 2.0f;
  const float half2 = n2 / 2.0f;
  const float halfSum = half1 + half2;
  const double logGammas = numlib::logGamma(halfSum) - numlib::logGamma(half1) - numlib::logGamma(half2);
  g.C = std::pow(static_cast<double>(n2) / n1, static_cast<double>(n2) / 2.0) * std::exp(logGammas);
  g.logC = static_cast<double>(n2) / 2.0 * std::log(static_cast<double>(n2) / n1) + logGammas;
  if (n1 < 2.0f) {
    // The density is unbounded at 0: the peak is the largest density over the range.
    g.M = peakOverSteps(g.L, g.U, kFirstStep, [&g](float x) { return density(g, x); });
  } else {
    // The density at the mode.
    const float m = static_cast<float>((static_cast<double>(n1) - 2.0) / ((static_cast<double>(n2) + 2.0) * n1) * n2);
    g.M = static_cast<float>(density(g, m));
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
