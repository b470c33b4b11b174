#include <array>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/graph_maps.h"
#include "grafkav/range_constants.h"
#include "numlib/weibull.h"

namespace grafkav {

namespace {

constexpr std::array<Prompt, 2> kPrompts = {{
    {.text = "Parámetro de escala ß (Proporcional a la media)= ", .emptyLines = 0, .accepts = catalogue::kPositive},
    {.text = "Parámetro de forma w = ", .emptyLines = 0, .accepts = catalogue::kPositive},
}};

constexpr std::array<std::string_view, 2> kParameterTexts = {"ß = ", "  w = "};

constexpr int kFirstStep = 1;

float scale(const Graph& g) { return g.p[0]; }
float shape(const Graph& g) { return g.p[1]; }

double density(const Graph& g, float x) { return numlib::weibullDensity(x, scale(g), shape(g)); }

// The range runs from the 0.10 fractile, pulled towards 0, to the 0.99 fractile.
bool compute(Graph& g) {
  g.L = static_cast<float>(numlib::weibullUpperTailFractile(0.9f, shape(g), scale(g)) / kLeftEndDivisor);
  g.U = static_cast<float>(numlib::weibullUpperTailFractile(0.01f, shape(g), scale(g)));
  if (shape(g) > 1.0f) {
    g.M = static_cast<float>(numlib::weibullModeDensity(scale(g), shape(g)));
  } else {
    // w/ß, the density at 0 for w = 1; below it the curve leaves the top of the frame near
    // L, unless it never comes down to w/ß at all.
    const double w = shape(g);
    g.M = reachedPeak(static_cast<float>(w / scale(g)), g.L, g.U, kFirstStep, [&g](float x) { return density(g, x); });
  }
  g.axisLabel = g.M;
  g.addItem({.probability = 0.99f, .closing = ") = ", .value = g.U});
  return true;
}

float height(const Graph& g, float x) {
  return static_cast<float>(numlib::weibullRelativeDensity(x, scale(g), shape(g), g.M, kPeakHeight));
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
