#include <array>
#include <cmath>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "numlib/log_gamma.h"
#include "numlib/student_quantile.h"

namespace grafkav {

namespace {

using Check = ParameterPrompt::Check;

// Degrees of freedom that are not above 0 give the quantiles and log-gamma no value: they
// restart the cycle like the checked entries do.
constexpr std::array<ParameterPrompt, 1> kPrompts = {{
    {.text = "Número de grados de libertad Nu = ", .check = Check::Positive},
}};

constexpr std::array<std::string_view, 1> kParameterTexts = {"Número de grados de libertad:"};

float freedom(const Graph& g) { return g.p[0]; }

bool compute(Graph& g) {
  const float nu = freedom(g);
  g.L = numlib::studentQuantile(nu, 0.01f);
  g.U = numlib::studentQuantile(nu, 0.99f);
  // The density at 0.
  g.M = static_cast<float>(std::exp(numlib::logGamma((nu + 1.0f) / 2.0f) - numlib::logGamma(nu / 2.0f)) /
                           std::sqrt(static_cast<double>(g.pi) * nu));
  g.axisLabel = g.M;
  g.addItem({.probability = 0.99f, .closing = ") = ", .value = g.U});
  return true;
}

// The density divided by its value at 0.
float height(const Graph& g, float x) {
  const double nu = freedom(g);
  return static_cast<float>(120.0 / std::pow(1.0 + std::pow(x, 2.0) / nu, (nu + 1.0) / 2.0));
}

}  // namespace

const DensityEntry& studentEntry() {
  static const DensityEntry kEntry{
      .code = 18,
      .menuHeading = "    DISTRIBUCION t DE STUDENT",
      .dialogueHeading = "DISTRIBUCION t DE STUDENT",
      .prompts = kPrompts,
      .compute = compute,
      .height = height,
      .axes = AxesForm::ZeroCentred,
      .curve = CurveForm::Joined,
      .firstStep = 1,
      .pointPass = PointPass::None,
      .marks = MarksForm::Integer,
      .name = "Distribucion t de STUDENT",
      .parameterTexts = kParameterTexts,
      .itemOpening = "T(",
  };
  return kEntry;
}

}  // namespace grafkav
