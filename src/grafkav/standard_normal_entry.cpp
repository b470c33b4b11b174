#include "grafkav/density_catalogue.h"
#include "grafkav/graph_maps.h"
#include "grafkav/range_constants.h"
#include "numlib/normal_density.h"

namespace grafkav {

namespace {

bool compute(Graph& g) {
  g.L = -kNormal995;
  g.U = kNormal995;
  // The height divides by the density at 0 directly; M is that density.
  g.M = static_cast<float>(numlib::normalModeDensity(1.0f, g.pi));
  g.axisLabel = 0.4f;
  return true;
}

// The density divided by its value at 0: the peak stands at pixel row 30.
float height(const Graph&, float x) {
  return static_cast<float>(numlib::standardNormalRelativeDensity(x, kPeakHeight));
}

}  // namespace

const DensityEntry& standardNormalEntry() {
  static const DensityEntry kEntry{
      .code = 6,
      .menuHeading = "    DISTRIBUCION NORMAL ESTANDARIZADA",
      .dialogueHeading = "DISTRIBUCION NORMAL ESTANDARIZADA",
      .prompts = {},
      .compute = compute,
      .height = height,
      .axes = AxesForm::ZeroCentred,
      .curve = CurveForm::Points,
      .firstStep = 1,
      .pointPass = PointPass::None,
      .marks = MarksForm::Integer,
      .name = "Distribucion normal estandarizada",
      .parameterTexts = {},
  };
  return kEntry;
}

}  // namespace grafkav
