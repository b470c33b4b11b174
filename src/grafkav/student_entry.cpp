#include <array>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/graph_maps.h"
#include "numlib/student_density.h"
#include "numlib/student_quantile.h"

namespace grafkav {

namespace {

// Degrees of freedom that are not above 0 give the quantiles and log-gamma no value: they
// restart the cycle like the checked entries do.
constexpr std::array<Prompt, 1> kPrompts = {{
    {.text = "Número de grados de libertad Nu = ", .emptyLines = 0, .accepts = catalogue::kPositive},
}};

constexpr std::array<std::string_view, 1> kParameterTexts = {"Número de grados de libertad:"};

float freedom(const Graph& g) { return g.p[0]; }

bool compute(Graph& g) {
  const float nu = freedom(g);
  g.L = numlib::studentQuantile(nu, 0.01f);
  g.U = numlib::studentQuantile(nu, 0.99f);
  g.M = static_cast<float>(numlib::studentModeDensity(nu, g.pi));
  g.axisLabel = g.M;
  g.addItem({.probability = 0.99f, .closing = ") = ", .value = g.U});
  return true;
}

// The density divided by its value at 0: the peak stands at pixel row 30.
float height(const Graph& g, float x) {
  return static_cast<float>(numlib::studentRelativeDensity(x, freedom(g), kPeakHeight));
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
