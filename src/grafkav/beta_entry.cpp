#include <array>
#include <cmath>
#include <string_view>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/range_constants.h"
#include "numlib/beta_density.h"
#include "numlib/beta_quantile.h"

namespace grafkav {

namespace {

constexpr std::array<Prompt, 2> kPrompts = {{
    {.text = "Parámetro a = ", .emptyLines = 0, .accepts = catalogue::kPositive},
    {.text = "Parámetro b = ", .emptyLines = 0, .accepts = catalogue::kPositive},
}};

constexpr std::array<std::string_view, 2> kParameterTexts = {"a = ", "  b = "};

// The range keeps clear of the ends 0 and 1, where a density with a shape below 1 is
// infinite.
constexpr float kLowestEnd = 0.01f;
constexpr float kHighestEnd = 0.99f;

constexpr int kFirstStep = 0;

float shapeA(const Graph& g) { return g.p[0]; }
float shapeB(const Graph& g) { return g.p[1]; }

double density(const Graph& g, float x) { return numlib::betaDensity(x, shapeA(g), shapeB(g), {g.C, g.logC}); }

// The ends of the range: the 0.01 and 0.99 quantiles, kept clear of 0 and 1, where a
// density with a shape below 1 is infinite, by moving an end of 0 to 0.01 and an end at
// or above 0.99 to 0.99. Where a move would leave no range (all but 1% of the mass above
// 0.99, or below 0.01), the quantile itself stays, as far from the end 0 or 1 as single
// precision allows.
struct Range {
  float L;
  float U;
  bool lowerMoved;
  bool upperMoved;
};

Range rangeOf(float a, float b) {
  const float lower = static_cast<float>(numlib::betaQuantile(a, b, 0.01f));
  const float upper = static_cast<float>(numlib::betaQuantile(a, b, 0.99f));
  Range r{lower, upper, false, false};
  if (upper >= kHighestEnd) {
    if (lower < kHighestEnd) {
      r.U = kHighestEnd;
      r.upperMoved = true;
    } else if (upper >= 1.0f) {
      r.U = std::nextafter(1.0f, 0.0f);
      r.upperMoved = true;
    }
  }
  if (lower == 0.0f) {
    r.L = kLowestEnd < r.U ? kLowestEnd : r.U / kLeftEndDivisor;
    r.lowerMoved = true;
  }
  return r;
}

bool compute(Graph& g) {
  const float a = shapeA(g);
  const float b = shapeB(g);
  const Range range = rangeOf(a, b);
  g.L = range.L;
  g.U = range.U;
  const numlib::DensityConstant C = numlib::betaDensityConstant(a, b);
  g.C = C.value;
  g.logC = C.log;

  // The U shape rises on both sides: a quarter of the usual scale keeps more of it.
  const bool uShape = a < 1.0f && b < 1.0f;
  if (a < 1.0f && b >= 1.0f) {
    g.M = static_cast<float>(density(g, g.L));
  } else if (a >= 1.0f && b < 1.0f) {
    g.M = static_cast<float>(density(g, g.U));
  } else if (a == 1.0f && b == 1.0f) {
    g.M = 1.0f;
  } else {
    // The mode when both shapes are at least 1, the lowest point of the U when both are
    // below 1.
    const float m = numlib::betaMode(a, b);
    g.M = static_cast<float>(density(g, m));
    // A mode beyond the end moved to 0.99 (or 0.01) is no point of the curve: the peak is
    // then the largest density the curve reaches.
    if (!uShape && (m > g.U || m < g.L)) {
      g.M = peakOverSteps(g.L, g.U, kFirstStep, [&g](float x) { return density(g, x); });
    }
  }
  g.heightScale = static_cast<float>((uShape ? 30.0 : 120.0) / g.M);
  g.axisLabel = static_cast<float>(120.0 / g.heightScale);

  // A range end moved to 0.01 or 0.99 is not the quantile the item would name: its item
  // is left out.
  if (!range.lowerMoved) g.addItem({.probability = 0.01f, .closing = ") = ", .value = g.L});
  if (!range.upperMoved) g.addItem({.probability = 0.99f, .closing = ") = ", .value = g.U});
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
      .firstStep = kFirstStep,
      .pointPass = PointPass::None,
      .marks = MarksForm::Beta,
      .name = "Distribucion Beta (0;1)",
      .parameterTexts = kParameterTexts,
  };
  return kEntry;
}

}  // namespace grafkav
