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

// From 2^24 degrees of freedom on, ν + 1 rounds to ν in single precision, and
// (1 + x²/ν) to 1 in double once x²/ν is below 2^−53: the density's parts take their
// large-ν forms there.
constexpr float kLargeFreedom = 16777216.0f;

// ln Γ((ν + 1)/2) − ln Γ(ν/2) for ν from 2^24 on, by its series in z = ν/2:
// ½·ln z − 1/(8z) + 1/(192z³), whose next term is below 2^−100 there.
double logGammaRatioForLargeFreedom(double nu) {
  const double z = nu / 2.0;
  return 0.5 * std::log(z) - 1.0 / (8.0 * z) + 1.0 / (192.0 * z * z * z);
}

bool compute(Graph& g) {
  const float nu = freedom(g);
  g.L = numlib::studentQuantile(nu, 0.01f);
  g.U = numlib::studentQuantile(nu, 0.99f);
  // The density at 0.
  const double logRatio = nu < kLargeFreedom ? numlib::logGamma((nu + 1.0f) / 2.0f) - numlib::logGamma(nu / 2.0f)
                                             : logGammaRatioForLargeFreedom(nu);
  g.M = static_cast<float>(std::exp(logRatio) / std::sqrt(static_cast<double>(g.pi) * nu));
  g.axisLabel = g.M;
  g.addItem({.probability = 0.99f, .closing = ") = ", .value = g.U});
  return true;
}

// The density divided by its value at 0.
float height(const Graph& g, float x) {
  const double nu = freedom(g);
  if (freedom(g) >= kLargeFreedom) {
    return static_cast<float>(120.0 * std::exp(-(nu + 1.0) / 2.0 * std::log1p(std::pow(x, 2.0) / nu)));
  }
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
