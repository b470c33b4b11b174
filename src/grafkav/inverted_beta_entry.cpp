#include <array>
#include <cmath>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "numlib/log_gamma.h"
#include "numlib/snedecor_quantile.h"

namespace grafkav {

namespace {

using Check = ParameterPrompt::Check;

constexpr std::array<ParameterPrompt, 3> kPrompts = {{
    {.text = "Primer parámetro de forma a = ", .check = Check::Positive},
    {.text = "Segundo parámetro de forma b = ", .check = Check::Positive},
    {.text = "Parámetro de escala τ = ", .check = Check::Positive},
}};

constexpr std::array<std::string_view, 3> kParameterTexts = {"a = ", "  b = ", "  τ = "};

float shapeA(const Graph& g) { return g.p[0]; }
float shapeB(const Graph& g) { return g.p[1]; }
float scale(const Graph& g) { return g.p[2]; }

// The variable is τ·(a/b)·F for F Fisher-Snedecor with 2a and 2b degrees of freedom.
float rangeEnd(const Graph& g, float p) {
  const float q = numlib::snedecorQuantile(2.0f * shapeA(g), 2.0f * shapeB(g), p);
  return static_cast<float>(static_cast<double>(scale(g)) * shapeA(g) * q / shapeB(g));
}

bool compute(Graph& g) {
  const float a = shapeA(g);
  const float b = shapeB(g);
  const double tau = scale(g);
  // Shapes up to 1 have long tails: the range then stops at the 0.2 or 0.8 quantile.
  const float pL = a <= 1.0f ? 0.2f : 0.01f;
  const float pU = b <= 1.0f ? 0.8f : 0.99f;
  g.L = rangeEnd(g, pL);
  g.U = rangeEnd(g, pU);
  const float sum = a + b;
  g.C = std::pow(tau, static_cast<double>(b)) *
        std::exp(numlib::logGamma(sum) - numlib::logGamma(a) - numlib::logGamma(b));
  if (a < 1.0f) {
    g.M = static_cast<float>(g.C);
  } else {
    // The density at the mode.
    const float m = static_cast<float>((static_cast<double>(a) - 1.0) / (static_cast<double>(b) + 1.0) * tau);
    g.M = static_cast<float>(std::pow(m, static_cast<double>(a) - 1.0) /
                             std::pow(static_cast<double>(m) + tau, static_cast<double>(a) + b) * g.C);
  }
  g.axisLabel = g.M;
  g.addItem({.probability = pL, .closing = ")=", .value = g.L});
  g.addItem({.probability = pU, .closing = ")=", .value = g.U});
  return true;
}

float height(const Graph& g, float x) {
  const double a = shapeA(g);
  const double b = shapeB(g);
  return static_cast<float>(std::pow(x, a - 1.0) / (std::pow(static_cast<double>(x) + scale(g), a + b) * g.M) * g.C *
                            120.0);
}

}  // namespace

const DensityEntry& invertedBetaEntry() {
  static const DensityEntry kEntry{
      .code = 16,
      .menuHeading = "    DISTRIBUCION BETA INVERTIDA",
      .dialogueHeading = "DISTRIBUCION BETA INVERTIDA",
      .prompts = kPrompts,
      .compute = compute,
      .height = height,
      .axes = AxesForm::Dotted,
      .curve = CurveForm::ClippedJoinedWithPoints,
      .firstStep = 0,
      .pointPass = PointPass::None,
      .marks = MarksForm::Standard,
      .name = "Distribucion Beta invertida",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

}  // namespace grafkav
