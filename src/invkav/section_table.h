#pragma once

#include <span>

#include "catalogue/distribution.h"
#include "invkav/section_record.h"

namespace invkav {

// One distribution section of the calculator: the code that selects it and its record.
struct SectionEntry {
  int code;
  const SectionRecord& (*section)();
};

// The sections, in the order of the suite's catalogue.
std::span<const SectionEntry> sectionTable();

// The catalogue's entry for a code and the calculator's section of it.
struct FoundSection {
  const catalogue::Distribution* distribution = nullptr;
  const SectionRecord* section = nullptr;
};

// The entry catalogue::find gives for the code (6.5 names none) and its section; both
// nullptr where the catalogue has no such code or the calculator no section for it.
FoundSection findSection(float code);

}  // namespace invkav
