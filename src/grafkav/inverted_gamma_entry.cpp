#include <array>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/graph_maps.h"
#include "numlib/inverted_gamma_density.h"
#include "numlib/inverted_gamma_fractile.h"
#include "catalogue/distributions.h"

namespace grafkav {

namespace {

// A shape below 0.3 is answered and asked for again in place; a scale that is not above 0 has
// no logarithm and ends the dialogue like a failed test.
constexpr std::array<Prompt, 2> kPrompts = {{
    {.text = catalogue::kInvertedGammaShape.prompt,
     .askAgainBelow = 0.3f,
     .noticeLabel = "r=",
     .notice = " es un valor infrecuente"},
    {.text = catalogue::kInvertedGammaScale.prompt, .accepts = catalogue::kPositive},
}};

constexpr std::array<std::string_view, 2> kParameterTexts = {"r = ", "  Lambda = "};

// Up to this shape the right tail is so long that the range ends at the 0.8 quantile.
constexpr float kLongTailShape = 2.0f;

float shape(const Graph& g) { return g.p[0]; }
float scale(const Graph& g) { return g.p[1]; }

// The fractile whose upper tail is q.
float rangeEnd(const Graph& g, float q) {
  return static_cast<float>(numlib::invertedGammaUpperTailFractile(shape(g), scale(g), q));
}

bool compute(Graph& g) {
  g.L = rangeEnd(g, 0.99f);
  float pU = 0.99f;
  if (shape(g) <= kLongTailShape) {
    g.U = rangeEnd(g, 0.2f);
    pU = 0.8f;
  } else {
    g.U = rangeEnd(g, 0.01f);
  }
  g.M = static_cast<float>(numlib::invertedGammaModeDensity(shape(g), scale(g)));
  g.axisLabel = g.M;
  g.addItem({.probability = 0.01f, .closing = ")= ", .value = g.L});
  g.addItem({.probability = pU, .closing = ") = ", .value = g.U});
  return true;
}

float height(const Graph& g, float x) { return heightOf(numlib::invertedGammaDensity(x, shape(g), scale(g)), g.M); }

}  // namespace

const DensityEntry& invertedGammaEntry() {
  static const DensityEntry kEntry{
      .code = 15,
      .menuHeading = "    DISTRIBUCION GAMMA INVERTIDA",
      .dialogueHeading = "DISTRIBUCION GAMMA INVERTIDA",
      .prompts = kPrompts,
      .compute = compute,
      .height = height,
      .axes = AxesForm::Dotted,
      .curve = CurveForm::Joined,
      .firstStep = 0,
      .pointPass = PointPass::None,
      .marks = MarksForm::Standard,
      .name = "Distribucion Gamma invertida",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

}  // namespace grafkav
