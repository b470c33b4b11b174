#pragma once

#include <span>

#include "catalogue/models.h"
#include "grafkav/density_entry.h"

namespace grafkav {

// The entries of the densities the plotter draws, in the catalogue's order.
std::span<const DensityEntry* const> densityCatalogue();

// The entry of the distribution whose code equals the single-precision code exactly (6.5
// selects none), or nullptr.
const DensityEntry* findDensityEntry(float code);

// The entry of each family the plotter draws, one per file.
const DensityEntry& densityEntry(model::StandardNormal<float>);
const DensityEntry& densityEntry(model::Normal<float>);
const DensityEntry& densityEntry(model::LogNormal<float>);
const DensityEntry& densityEntry(model::Gamma<float>);
const DensityEntry& densityEntry(model::Weibull<float>);
const DensityEntry& densityEntry(model::GumbelMinimum<float>);
const DensityEntry& densityEntry(model::GumbelMaximum<float>);
const DensityEntry& densityEntry(model::Pareto<float>);
const DensityEntry& densityEntry(model::Beta<float>);
const DensityEntry& densityEntry(model::InvertedGamma<float>);
const DensityEntry& densityEntry(model::InvertedBeta<float>);
const DensityEntry& densityEntry(model::ChiSquare<float>);
const DensityEntry& densityEntry(model::Student<float>);
const DensityEntry& densityEntry(model::FisherSnedecor<float>);

// The entry of a family, by its struct: densityEntryOf<model::Gamma>().
template <template <class> class Model>
const DensityEntry& densityEntryOf() {
  return densityEntry(Model<float>{});
}

}  // namespace grafkav
