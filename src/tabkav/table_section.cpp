/*
 * Joins the catalogue's distributions with the library's table entries, and finds a section by its
 * code.
 */
#include "tabkav/table_section.h"

#include <vector>

#include "catalogue/distributions.h"
#include "doublelib/table_catalogue.h"

namespace tabkav {

std::span<const TableSection> tableSections() {
  // Built on the first call and unchanged afterwards, so pointers to its elements stay valid.
  static const std::vector<TableSection> kSections = [] {
    std::vector<TableSection> sections;
    for (const catalogue::Distribution& d : catalogue::distributions()) {
      if (!d.serves.tables) continue;
      const doublelib::TableEntry* values = doublelib::findTableEntry(d.code);
      // A distribution without a library entry gets no section, so values is never null in this
      // list.
      if (values != nullptr) sections.push_back({.distribution = &d, .values = values});
    }
    return sections;
  }();
  return kSections;
}

const TableSection* findTableSection(float code) {
  const catalogue::Distribution* d = catalogue::find(code);
  if (d == nullptr) return nullptr;
  for (const TableSection& section : tableSections()) {
    // Compares addresses, not codes: find() has to return the very object that distributions()
    // lists.
    if (section.distribution == d) return &section;
  }
  return nullptr;
}

}  // namespace tabkav
