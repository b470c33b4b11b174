#include "doublelib/table_catalogue.h"

#include <array>

#include "doublelib/table_entries.h"

namespace doublelib {

std::span<const TableEntry* const> tableEntries() {
  static const std::array<const TableEntry*, 20> kEntries = {
      &binomialTable(),
      &hypergeometricTable(),
      &poissonTable(),
      &standardNormalTable(),
      &normalTable(),
      &logNormalTable(),
      &gammaTable(),
      &weibullTable(),
      &gumbelMinimumTable(),
      &gumbelMaximumTable(),
      &paretoTable(),
      &betaTable(),
      &invertedGammaTable(),
      &invertedBetaTable(),
      &chiSquareTable(),
      &studentTable(),
      &fisherSnedecorTable(),
      &noncentralChiSquareTable(),
      &noncentralStudentTable(),
      &noncentralSnedecorTable(),
  };
  return kEntries;
}

const TableEntry* findTableEntry(int code) {
  for (const TableEntry* entry : tableEntries()) {
    if (entry->code == code) return entry;
  }
  return nullptr;
}

}  // namespace doublelib
