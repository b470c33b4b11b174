#include "grafkav/density_catalogue.h"
#include "grafkav/graph_maps.h"
#include "grafkav/range_constants.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

using Model = model::StandardNormal<float>;

void compute(const Model& m, Graph& g) {
  g.L = -kNormal995;
  g.U = kNormal995;
  // The height divides by the density at 0 directly; M is that density.
  g.M = static_cast<float>(numlib::modeDensity(m, g.pi));
  g.axisLabel = 0.4f;
}

// The density divided by its value at 0: the peak stands at pixel row 30.
float height(const Model& m, const Graph&, float x) {
  return static_cast<float>(numlib::relativeDensity(m, x, kPeakHeight));
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry =
      plottedDensity<compute, heightFor<height>>({}, {.name = "Distribucion normal estandarizada",
                                                      .heading = "DISTRIBUCION NORMAL ESTANDARIZADA",
                                                      .axes = AxesForm::ZeroCentred,
                                                      .curve = CurveForm::Points,
                                                      .marks = MarksForm::Integer});
  return kEntry;
}

}  // namespace grafkav
