#include <array>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/graph_maps.h"
#include "grafkav/range_constants.h"
#include "numlib/log_normal.h"

namespace grafkav {

namespace {

constexpr std::array<Prompt, 2> kPrompts = {{
    {.text = "Media de los logaritmos µ* = "},
    {.text = "Desvío estándar de los logaritmos σ* = ", .emptyLines = 0, .accepts = catalogue::kPositive},
}};

constexpr std::array<std::string_view, 2> kParameterTexts = {"µ* = ", "  σ* = "};

// Above this σ* the range ends at the median e^µ*: the right tail would flatten the curve.
constexpr float kWideSigma = 2.0f;

float mu(const Graph& g) { return g.p[0]; }
float sigma(const Graph& g) { return g.p[1]; }

bool compute(Graph& g) {
  g.L = static_cast<float>(numlib::logNormalFractile(mu(g), sigma(g), -kNormal995) / kLeftEndDivisor);
  const bool wide = sigma(g) > kWideSigma;
  g.U =
      static_cast<float>(wide ? numlib::logNormalMedian(mu(g)) : numlib::logNormalFractile(mu(g), sigma(g), kNormal90));
  g.M = static_cast<float>(numlib::logNormalModeDensity(mu(g), sigma(g), g.pi));
  g.axisLabel = g.M;
  g.addItem({.probability = wide ? 0.5f : 0.9f, .closing = ") = ", .value = g.U});
  return true;
}

float height(const Graph& g, float x) { return heightOf(numlib::logNormalDensity(x, mu(g), sigma(g), g.pi), g.M); }

}  // namespace

const DensityEntry& logNormalEntry() {
  static const DensityEntry kEntry{
      .code = 8,
      .menuHeading = "    DISTRIBUCION LOG-NORMAL",
      .dialogueHeading = "DISTRIBUCION LOG-NORMAL",
      .prompts = kPrompts,
      .compute = compute,
      .height = height,
      .axes = AxesForm::Standard,
      .curve = CurveForm::Joined,
      .firstStep = 1,
      .pointPass = PointPass::None,
      .marks = MarksForm::Standard,
      .name = "Distribucion log-normal",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

}  // namespace grafkav
