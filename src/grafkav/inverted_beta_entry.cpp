#include <array>
#include <cmath>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "numlib/inverted_beta_density.h"
#include "numlib/snedecor_quantile.h"
#include "parameters/parameter_prompts.h"

namespace grafkav {

namespace {

constexpr std::array<std::string_view, 3> kParameterTexts = {"a = ", "  b = ", "  τ = "};

constexpr int kFirstStep = 0;

float shapeA(const Graph& g) { return g.p[0]; }
float shapeB(const Graph& g) { return g.p[1]; }
float scale(const Graph& g) { return g.p[2]; }

// The variable is τ·(a/b)·F for F Fisher-Snedecor with 2a and 2b degrees of freedom.
float rangeEnd(const Graph& g, float p) {
  const float q = numlib::snedecorQuantile(2.0f * shapeA(g), 2.0f * shapeB(g), p);
  return static_cast<float>(static_cast<double>(scale(g)) * shapeA(g) * q / shapeB(g));
}

double density(const Graph& g, float x) {
  return numlib::invertedBetaDensity(x, shapeA(g), shapeB(g), scale(g), {g.C, g.logC});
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
  const numlib::DensityConstant C = numlib::invertedBetaDensityConstant(a, b, scale(g));
  g.C = C.value;
  g.logC = C.log;
  if (a < 1.0f) {
    // The density is unbounded at 0: the peak is the largest density over the range.
    g.M = peakOverSteps(g.L, g.U, kFirstStep, [&g](float x) { return density(g, x); });
  } else {
    // The density at the mode.
    const float m = static_cast<float>((static_cast<double>(a) - 1.0) / (static_cast<double>(b) + 1.0) * tau);
    const double atMode = std::pow(m, static_cast<double>(a) - 1.0) /
                          std::pow(static_cast<double>(m) + tau, static_cast<double>(a) + b) * g.C;
    g.M = static_cast<float>(std::isfinite(atMode) && atMode > 0 ? atMode : density(g, m));
  }
  g.axisLabel = g.M;
  g.addItem({.probability = pL, .closing = ")=", .value = g.L});
  g.addItem({.probability = pU, .closing = ")=", .value = g.U});
  return true;
}

// 120·f(x)/M, worked out as x^(a−1)/((x + τ)^(a+b)·M)·C·120, or from the logarithms where
// a part leaves the double range.
float height(const Graph& g, float x) {
  const double a = shapeA(g);
  const double b = shapeB(g);
  const double num = std::pow(x, a - 1.0);
  const double den = std::pow(static_cast<double>(x) + scale(g), a + b);
  const double direct = num / (den * g.M) * g.C * 120.0;
  auto held = [](double v) { return std::isfinite(v) && v > 0.0; };
  if (held(num) && held(den) && held(g.C) && held(direct)) return static_cast<float>(direct);
  return static_cast<float>(120.0 * density(g, x) / g.M);
}

}  // namespace

const DensityEntry& invertedBetaEntry() {
  static const DensityEntry kEntry{
      .code = 16,
      .menuHeading = "    DISTRIBUCION BETA INVERTIDA",
      .dialogueHeading = "DISTRIBUCION BETA INVERTIDA",
      .prompts = parameters::kInvertedBeta,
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
