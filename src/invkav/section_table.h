#pragma once

#include <span>

#include "invkav/section_record.h"

namespace invkav {

// One distribution section of the calculator: the code that selects it and its record.
struct SectionEntry {
  int code;
  const SectionRecord& (*section)();
};

// The sections, in the order of the suite's catalogue.
std::span<const SectionEntry> sectionTable();

// The section whose code equals the single-precision code exactly (6.5 selects none), or
// nullptr.
const SectionRecord* findSection(float code);

}  // namespace invkav
