#pragma once

#include <span>

#include "catalogue/distribution.h"
#include "doublelib/table_entry.h"

namespace tabkav {

// The function table of one distribution: the catalogue's entry (heading, variable,
// parameters with their prompts and rules) and the double-precision library's values.
// Everything else (menu, dialogue, layout, paging, the saved file) is the same for every code
// and derives from these two.
struct TableSection {
  const catalogue::Distribution* distribution = nullptr;
  const doublelib::TableEntry* values = nullptr;

  int code() const { return distribution->code; }
};

// The sections, in the order of the suite's catalogue: one per code the tables serve.
std::span<const TableSection> tableSections();

// The section whose code equals the single-precision code exactly (6.5 selects none), or
// nullptr.
const TableSection* findTableSection(float code);

}  // namespace tabkav
