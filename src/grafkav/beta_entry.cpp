#include <array>
#include <cmath>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "numlib/beta_quantile.h"
#include "numlib/log_gamma.h"

namespace grafkav {

namespace {

using Check = ParameterPrompt::Check;

constexpr std::array<ParameterPrompt, 2> kPrompts = {{
    {.text = "Parámetro a = ", .check = Check::Positive},
    {.text = "Parámetro b = ", .check = Check::Positive},
}};

constexpr std::array<std::string_view, 2> kParameterTexts = {"a = ", "  b = "};

// The range keeps clear of the ends 0 and 1, where a density with a shape below 1 is
// infinite.
constexpr float kLowestEnd = 0.01f;
constexpr float kHighestEnd = 0.99f;

float shapeA(const Graph& g) { return g.p[0]; }
float shapeB(const Graph& g) { return g.p[1]; }

double density(const Graph& g, float x) {
  return std::pow(x, static_cast<double>(shapeA(g)) - 1.0) * std::pow(1.0 - x, static_cast<double>(shapeB(g)) - 1.0) *
         g.C;
}

bool compute(Graph& g) {
  const float a = shapeA(g);
  const float b = shapeB(g);
  const float lower = static_cast<float>(numlib::betaQuantile(a, b, 0.01f));
  const float upper = static_cast<float>(numlib::betaQuantile(a, b, 0.99f));
  g.L = lower == 0.0f ? kLowestEnd : lower;
  g.U = upper >= kHighestEnd ? kHighestEnd : upper;
  const float sum = a + b;
  g.C = std::exp(numlib::logGamma(sum) - numlib::logGamma(a) - numlib::logGamma(b));

  if (a < 1.0f && b >= 1.0f) {
    g.M = static_cast<float>(density(g, g.L));
  } else if (a >= 1.0f && b < 1.0f) {
    g.M = static_cast<float>(density(g, g.U));
  } else if (a == 1.0f && b == 1.0f) {
    g.M = 1.0f;
  } else {
    // The mode when both shapes are at least 1, the lowest point of the U when both are
    // below 1.
    const float m = static_cast<float>((static_cast<double>(a) - 1.0) / (static_cast<double>(b) - 2.0 + a));
    g.M = static_cast<float>(density(g, m));
  }
  // The U shape rises on both sides: a quarter of the usual scale keeps more of it.
  const bool uShape = a < 1.0f && b < 1.0f;
  g.heightScale = static_cast<float>((uShape ? 30.0 : 120.0) / g.M);
  g.axisLabel = static_cast<float>(120.0 / g.heightScale);

  // A range end moved to 0.01 or 0.99 is not the quantile the item would name: its item
  // is left out.
  if (lower > 0.0f) g.addItem({.probability = 0.01f, .closing = ") = ", .value = g.L});
  if (g.U < kHighestEnd) g.addItem({.probability = 0.99f, .closing = ") = ", .value = g.U});
  return true;
}

float height(const Graph& g, float x) { return static_cast<float>(density(g, x) * g.heightScale); }

}  // namespace

const DensityEntry& betaEntry() {
  static const DensityEntry kEntry{
      .code = 14,
      .menuHeading = "    DISTRIBUCION BETA (0;1)",
      .dialogueHeading = "DISTRIBUCION BETA (0;1)",
      .prompts = kPrompts,
      .compute = compute,
      .height = height,
      .axes = AxesForm::Beta,
      .curve = CurveForm::ClippedJoined,
      .firstStep = 0,
      .pointPass = PointPass::None,
      .marks = MarksForm::Beta,
      .name = "Distribucion Beta (0;1)",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

}  // namespace grafkav
