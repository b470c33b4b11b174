#include "invkav/section_table.h"

#include <array>

namespace invkav {

namespace {

// Sections are added here as they are built; a code without a section returns to the
// menu program at once.
constexpr std::array<shell::SectionEntry, 0> kSections = {};

}  // namespace

std::span<const shell::SectionEntry> sectionTable() { return kSections; }

}  // namespace invkav
