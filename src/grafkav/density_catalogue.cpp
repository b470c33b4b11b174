/*
 * Holds the density entries in one fixed table and finds an entry by scanning it for its code.
 */
#include "grafkav/density_catalogue.h"

#include <array>

namespace grafkav {

std::span<const DensityEntry* const> densityCatalogue() {
  // Built once on the first call, so the returned span stays valid; a size larger than the list
  // would leave null pointers for the lookup to dereference.
  static const std::array<const DensityEntry*, 14> kEntries = {
      // In the order of the suite's catalogue.
      &standardNormalEntry(), &normalEntry(),        &logNormalEntry(), &gammaEntry(),          &weibullEntry(),
      &gumbelMinimumEntry(),  &gumbelMaximumEntry(), &paretoEntry(),    &betaEntry(),           &invertedGammaEntry(),
      &invertedBetaEntry(),   &chiSquareEntry(),     &studentEntry(),   &fisherSnedecorEntry(),
  };
  return kEntries;
}

const DensityEntry* findDensityEntry(float code) {
  for (const DensityEntry* entry : densityCatalogue()) {
    if (code == static_cast<float>(entry->code)) return entry;
  }
  return nullptr;
}

}  // namespace grafkav
