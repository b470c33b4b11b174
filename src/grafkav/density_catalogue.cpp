/*
 * One family list drives both a compile-time check against the catalogue and the table of entries
 * built at run time, so the code checked and the entry served come from the same family. Lookup
 * resolves the single-precision code in the catalogue first, then scans the table for the integer
 * code found there.
 */
#include "grafkav/density_catalogue.h"

#include <array>

#include "catalogue/distributions.h"

namespace grafkav {

namespace {

// The families the plotter draws, in the catalogue's order.
using PlottedFamilies =
    model::FamilyList<model::StandardNormal, model::Normal, model::LogNormal, model::Gamma, model::Weibull,
                      model::GumbelMinimum, model::GumbelMaximum, model::Pareto, model::Beta, model::InvertedGamma,
                      model::InvertedBeta, model::ChiSquare, model::Student, model::FisherSnedecor>;

template <template <class> class... Models>
constexpr std::array<int, sizeof...(Models)> codesOf(model::FamilyList<Models...>) {
  return {Models<float>::kCode...};
}

static_assert(catalogue::matchesActivity(
                  codesOf(PlottedFamilies{}), [](int code) { return code; }, catalogue::Activity::Plotter),
              "the plotter draws exactly the codes the catalogue says it serves");

template <template <class> class... Models>
std::array<const DensityEntry*, sizeof...(Models)> entriesOf(model::FamilyList<Models...>) {
  return {&densityEntryOf<Models>()...};
}

}  // namespace

std::span<const DensityEntry* const> densityCatalogue() {
  // Built on the first call and kept until the program ends, so the returned span stays valid.
  static const auto kEntries = entriesOf(PlottedFamilies{});
  return kEntries;
}

const DensityEntry* findDensityEntry(float code) {
  const catalogue::Distribution* d = catalogue::find(code);
  if (d == nullptr) return nullptr;
  for (const DensityEntry* entry : densityCatalogue()) {
    if (entry->code == d->code) return entry;
  }
  // A distribution the catalogue knows but the plotter does not draw ends here.
  return nullptr;
}

}  // namespace grafkav
