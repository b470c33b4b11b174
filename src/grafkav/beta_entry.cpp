#include <array>
#include <cmath>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/legend_fractiles.h"
#include "grafkav/range_constants.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

using Model = model::Beta<float>;

constexpr std::array<PlotterParameter, 2> kParameters = {{
    {.fills = &catalogue::kBetaFirst, .text = "Parámetro a = ", .emptyLines = 0, .legend = "a = "},
    {.fills = &catalogue::kBetaSecond, .text = "Parámetro b = ", .emptyLines = 0, .legend = "  b = "},
}};
static_assert(asksEachParameterOnce(kParameters, Model::kCode));

// The range keeps clear of the ends 0 and 1, where a density with a shape below 1 is
// infinite.
constexpr float kLowestEnd = 0.01f;
constexpr float kHighestEnd = 0.99f;
// The highest single below 1.
constexpr float kBelowOne = 0x1.fffffep-1f;

constexpr int kFirstStep = 0;

// The probabilities of the range's ends.
constexpr float kLowerProbability = 0.01f;
constexpr float kUpperProbability = 0.99f;

double density(const Model& m, const Graph& g, float x) { return numlib::density(m, x, g.C); }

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

Range rangeOf(float lower, float upper) {
  Range r{lower, upper, false, false};
  if (upper >= kHighestEnd) {
    if (lower < kHighestEnd) {
      r.U = kHighestEnd;
      r.upperMoved = true;
    } else if (upper >= 1.0f) {
      r.U = kBelowOne;
      r.upperMoved = true;
    }
  }
  if (lower == 0.0f) {
    r.L = kLowestEnd < r.U ? kLowestEnd : r.U / kLeftEndDivisor;
    r.lowerMoved = true;
  }
  return r;
}

void compute(const Model& m, Graph& g) {
  const float a = m.a;
  const float b = m.b;
  // The searched quantiles give the range and decide which ends move; an end that stays is
  // the true quantile instead where the searched one shows other labels on the scale
  // (kept below 1 as single precision allows).
  const Range range = rangeOf(static_cast<float>(numlib::quantile(m, kLowerProbability)),
                              static_cast<float>(numlib::quantile(m, kUpperProbability)));
  const double trueL = range.lowerMoved ? range.L : trueFractile(m, kLowerProbability);
  const double trueU = range.upperMoved ? range.U : std::fmin(trueFractile(m, kUpperProbability), kBelowOne);
  g.L = range.L;
  g.U = range.U;
  keepScaleLabelsTrue(g, trueL, trueU);
  g.C = numlib::densityConstant(m);

  // The U shape rises on both sides: a quarter of the usual scale keeps more of it.
  const bool uShape = a < 1.0f && b < 1.0f;
  if (a < 1.0f && b >= 1.0f) {
    g.M = static_cast<float>(density(m, g, g.L));
  } else if (a >= 1.0f && b < 1.0f) {
    g.M = static_cast<float>(density(m, g, g.U));
  } else if (a == 1.0f && b == 1.0f) {
    g.M = 1.0f;
  } else {
    // The mode when both shapes are at least 1, the lowest point of the U when both are
    // below 1.
    const float mode = numlib::mode(m);
    g.M = static_cast<float>(density(m, g, mode));
    // A mode beyond the end moved to 0.99 (or 0.01) is no point of the curve: the peak is
    // then the largest density the curve reaches.
    if (!uShape && (mode > g.U || mode < g.L)) {
      g.M = peakOverSteps(g.L, g.U, kFirstStep, [&](float x) { return density(m, g, x); });
    }
  }
  g.heightScale = static_cast<float>((uShape ? 30.0 : 120.0) / g.M);
  g.axisLabel = static_cast<float>(120.0 / g.heightScale);

  // A range end moved to 0.01 or 0.99 is not the quantile the item would name: its item
  // is left out.
  if (!range.lowerMoved) g.addItem({.probability = kLowerProbability, .closing = ") = ", .value = trueL});
  if (!range.upperMoved) g.addItem({.probability = kUpperProbability, .closing = ") = ", .value = trueU});
}

float height(const Model& m, const Graph& g, float x) { return static_cast<float>(density(m, g, x) * g.heightScale); }

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry =
      plottedDensity<compute, heightFor<height>>(kParameters, {.name = "Distribucion Beta (0;1)",
                                                               .axes = AxesForm::Beta,
                                                               .curve = CurveForm::ClippedJoined,
                                                               .firstStep = kFirstStep,
                                                               .marks = MarksForm::Beta});
  return kEntry;
}

}  // namespace grafkav
