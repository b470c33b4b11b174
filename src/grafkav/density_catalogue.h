#pragma once

#include <span>

#include "grafkav/density_entry.h"

namespace grafkav {

// The entries of the densities the plotter draws, by distribution code.
std::span<const DensityEntry* const> densityCatalogue();

// The entry whose code equals the single-precision code exactly (6.5 selects none), or
// nullptr.
const DensityEntry* findDensityEntry(float code);

// The entries, one per file.
const DensityEntry& standardNormalEntry();
const DensityEntry& normalEntry();
const DensityEntry& logNormalEntry();
const DensityEntry& gammaEntry();
const DensityEntry& weibullEntry();
const DensityEntry& gumbelMinimumEntry();
const DensityEntry& gumbelMaximumEntry();
const DensityEntry& paretoEntry();
const DensityEntry& chiSquareEntry();
const DensityEntry& betaEntry();
const DensityEntry& invertedGammaEntry();
const DensityEntry& invertedBetaEntry();
const DensityEntry& studentEntry();
const DensityEntry& fisherSnedecorEntry();

}  // namespace grafkav
