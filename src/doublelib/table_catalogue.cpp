/*
 * Gathers the families' entries into one array, in the order of the family list, and finds an
 * entry by a linear scan for its code.
 */
#include "doublelib/table_catalogue.h"

#include <array>

#include "catalogue/distributions.h"
#include "doublelib/table_entries.h"

namespace doublelib {

namespace {

template <template <class> class... Models>
std::array<const TableEntry*, sizeof...(Models)> entriesOf(model::FamilyList<Models...>) {
  // Only addresses are stored, so each entry must outlive the array.
  return {&tableEntryOf<Models>()...};
}

// The tables serve every family of the catalogue.
static_assert(catalogue::countServedBy(catalogue::Activity::Tables) == model::Families::kSize,
              "the function tables serve every code of the catalogue");

}  // namespace

std::span<const TableEntry* const> tableEntries() {
  // Static because the returned span points into this array.
  static const auto kEntries = entriesOf(model::Families{});
  return kEntries;
}

const TableEntry* findTableEntry(int code) {
  for (const TableEntry* entry : tableEntries()) {
    if (entry->code == code) return entry;
  }
  return nullptr;
}

}  // namespace doublelib
