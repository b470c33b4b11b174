/*
 * Builds the plotter's entries for the Gumbel densities of the minimum and the maximum from shared
 * templates. Overloads of setRange supply what differs, the way the range ends are found. For each
 * graph, compute sets the range, then the peak over it, then the two legend fractiles.
 */
#include <array>

#include "grafkav/density_catalogue.h"
#include "grafkav/density_forms.h"
#include "grafkav/legend_fractiles.h"
#include "numlib/models.h"

namespace grafkav {

namespace {

// Both Gumbel entries ask the scale first; the mode may have any value.
constexpr std::array<PlotterParameter, 2> kParameters = {{
    {.fills = &catalogue::kScaleBeta,
     .text = "Parámetro de escala ß (Proporcional al desvío)= ",
     .emptyLines = 0,
     .legend = "ß = "},
    {.fills = &catalogue::kGumbelMode, .text = "Modo Θ = ", .legend = "  Θ = "},
}};
static_assert(asksEachParameterOnce(kParameters, model::GumbelMinimum<float>::kCode));
static_assert(asksEachParameterOnce(kParameters, model::GumbelMaximum<float>::kCode));

constexpr int kFirstStep = 1;

// The range ends, the 0.01 and 0.99 fractiles: the minimum's from their upper tails.
void setRange(const model::GumbelMinimum<float>& m, Graph& g) {
  // An upper tail of 0.99 leaves 0.01 below it, so this is the left end. With Θ = 0 and ß = 1, L
  // is ln(−ln 0.99) = −4.60 and U is ln(−ln 0.01) = 1.53.
  g.L = static_cast<float>(numlib::upperTailFractile(m, 0.99f));
  g.U = static_cast<float>(numlib::upperTailFractile(m, 0.01f));
}

void setRange(const model::GumbelMaximum<float>& m, Graph& g) {
  g.L = static_cast<float>(numlib::fractile(m, 0.01f));
  g.U = static_cast<float>(numlib::fractile(m, 0.99f));
}

template <class Model>
double density(const Model& m, const Graph&, float x) {
  return numlib::density(m, x);
}

template <class Model>
void compute(const Model& m, Graph& g) {
  // Must come first: the peak search below reads g.L and g.U.
  setRange(m, g);
  g.M = peakTheCurveMeets(static_cast<float>(numlib::modeDensity(m)), g.L, g.U, kFirstStep,
                          [&](float x) { return density(m, g, x); });
  // The legend values are computed anew in double precision, not copied from the single-precision
  // range ends.
  g.addItem({.probability = 0.01f, .closing = ") = ", .value = trueFractile(m, 0.01f)});
  g.addItem({.probability = 0.99f, .closing = ") = ", .value = trueFractile(m, 0.99f)});
}

template <class Model>
DensityEntry gumbelEntry(std::string_view name) {
  return plottedDensity<compute<Model>, heightOverPeak<density<Model>>>(kParameters, {.name = name});
}

}  // namespace

const DensityEntry& densityEntry(model::GumbelMinimum<float>) {
  // Built on the first call and kept, so the returned reference stays valid; the unnamed argument
  // only selects the overload.
  static const DensityEntry kEntry = gumbelEntry<model::GumbelMinimum<float>>("Distribucion de GUMBEL del mínimo");
  return kEntry;
}

const DensityEntry& densityEntry(model::GumbelMaximum<float>) {
  static const DensityEntry kEntry = gumbelEntry<model::GumbelMaximum<float>>("Distribucion de GUMBEL del máximo");
  return kEntry;
}

}  // namespace grafkav
