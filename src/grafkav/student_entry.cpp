#include <array>

#include "grafkav/density_catalogue.h"
#include "grafkav/graph_maps.h"
#include "grafkav/legend_fractiles.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

using Model = model::Student<float>;

// Degrees of freedom that are not above 0 give the quantiles and log-gamma no value: they
// restart the cycle like the checked entries do.
constexpr std::array<PlotterParameter, 1> kParameters = {{
    {.fills = &catalogue::kDegreesOfFreedom, .emptyLines = 0, .legend = "Número de grados de libertad:"},
}};
static_assert(asksEachParameterOnce(kParameters, Model::kCode));

void compute(const Model& m, Graph& g) {
  g.L = numlib::quantile(m, 0.01f);
  g.U = numlib::quantile(m, 0.99f);
  g.M = static_cast<float>(numlib::modeDensity(m, g.pi));
  g.addItem({.probability = 0.99f, .closing = ") = ", .value = trueFractile(m, 0.99f)});
}

// The density divided by its value at 0: the peak stands at pixel row 30.
float height(const Model& m, const Graph&, float x) {
  return static_cast<float>(numlib::relativeDensity(m, x, kPeakHeight));
}

}  // namespace

const DensityEntry& densityEntry(Model) {
  static const DensityEntry kEntry =
      plottedDensity<compute, heightFor<height>>(kParameters, {.name = "Distribucion t de STUDENT",
                                                               .heading = "DISTRIBUCION t DE STUDENT",
                                                               .axes = AxesForm::ZeroCentred,
                                                               .marks = MarksForm::Integer,
                                                               .itemOpening = "T("});
  return kEntry;
}

}  // namespace grafkav
