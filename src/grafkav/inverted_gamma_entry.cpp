#include <array>
#include <cmath>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/graph_maps.h"
#include "numlib/chi_square_quantile.h"
#include "numlib/inverted_gamma_density.h"
#include "numlib/log_gamma.h"
#include "parameters/parameter_prompts.h"

namespace grafkav {

namespace {

constexpr std::array<std::string_view, 2> kParameterTexts = {"r = ", "  Lambda = "};

// Up to this shape the right tail is so long that the range ends at the 0.8 quantile.
constexpr float kLongTailShape = 2.0f;

float shape(const Graph& g) { return g.p[0]; }
float scale(const Graph& g) { return g.p[1]; }

// The variable is λ/G for G gamma with shape r and rate 1, so its p quantile is
// 2λ over the 1 − p quantile of a chi-square with 2r degrees of freedom.
float rangeEnd(const Graph& g, float nu, float chiSquareLevel) {
  const float q = numlib::chiSquareQuantile(nu, chiSquareLevel, numlib::ChiSquareVariant::AlwaysSearched);
  return static_cast<float>(static_cast<double>(scale(g)) / q * 2.0);
}

bool compute(Graph& g) {
  const float nu = 2.0f * shape(g);
  g.L = rangeEnd(g, nu, 0.99f);
  float pU = 0.99f;
  if (shape(g) <= kLongTailShape) {
    g.U = rangeEnd(g, nu, 0.2f);
    pU = 0.8f;
  } else {
    g.U = rangeEnd(g, nu, 0.01f);
  }
  const double r = shape(g);
  // The density at the mode λ/(r + 1).
  g.M = static_cast<float>(std::exp(-std::log(static_cast<double>(scale(g))) - numlib::logGamma(shape(g)) +
                                    (r + 1.0) * std::log(r + 1.0) - r - 1.0));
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
      .prompts = parameters::kInvertedGamma,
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
