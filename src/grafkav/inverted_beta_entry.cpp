#include <array>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/graph_maps.h"
#include "numlib/inverted_beta_density.h"
#include "numlib/inverted_beta_fractile.h"
#include "catalogue/distributions.h"

namespace grafkav {

namespace {

constexpr std::array<Prompt, 3> kPrompts = {{
    dialogue::parameterPrompt(catalogue::kInvertedBetaFirst),
    dialogue::parameterPrompt(catalogue::kInvertedBetaSecond),
    dialogue::parameterPrompt(catalogue::kInvertedBetaScale),
}};

constexpr std::array<std::string_view, 3> kParameterTexts = {"a = ", "  b = ", "  τ = "};

constexpr int kFirstStep = 0;

float shapeA(const Graph& g) { return g.p[0]; }
float shapeB(const Graph& g) { return g.p[1]; }
float scale(const Graph& g) { return g.p[2]; }

float rangeEnd(const Graph& g, float p) {
  return static_cast<float>(numlib::invertedBetaFractile(shapeA(g), shapeB(g), scale(g), p));
}

numlib::DensityConstant constant(const Graph& g) { return {g.C, g.logC}; }

double density(const Graph& g, float x) {
  return numlib::invertedBetaDensity(x, shapeA(g), shapeB(g), scale(g), constant(g));
}

bool compute(Graph& g) {
  const float a = shapeA(g);
  const float b = shapeB(g);
  // Shapes up to 1 have long tails: the range then stops at the 0.2 or 0.8 quantile.
  const float pL = a <= 1.0f ? 0.2f : 0.01f;
  const float pU = b <= 1.0f ? 0.8f : 0.99f;
  g.L = rangeEnd(g, pL);
  g.U = rangeEnd(g, pU);
  const numlib::DensityConstant C = numlib::invertedBetaDensityConstant(a, b, scale(g));
  g.C = C.value;
  g.logC = C.log;
  if (a < 1.0f) {
    // The density is unbounded at 0: the peak is the largest density over the range.
    g.M = peakOverSteps(g.L, g.U, kFirstStep, [&g](float x) { return density(g, x); });
  } else {
    g.M = static_cast<float>(numlib::invertedBetaModeDensity(a, b, scale(g), C));
  }
  g.axisLabel = g.M;
  g.addItem({.probability = pL, .closing = ")=", .value = g.L});
  g.addItem({.probability = pU, .closing = ")=", .value = g.U});
  return true;
}

float height(const Graph& g, float x) {
  return static_cast<float>(
      numlib::invertedBetaRelativeDensity(x, shapeA(g), shapeB(g), scale(g), constant(g), g.M, kPeakHeight));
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
      .firstStep = kFirstStep,
      .pointPass = PointPass::None,
      .marks = MarksForm::Standard,
      .name = "Distribucion Beta invertida",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

}  // namespace grafkav
