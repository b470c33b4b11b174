#include "grafkav/section_table.h"

#include <array>

namespace grafkav {

namespace {

// Sections are added here as they are built; a code without a section returns to the
// menu program at once.
constexpr std::array<shell::SectionEntry, 0> kSections = {};

constexpr std::array<int, 6> kNoGraph = {1, 3, 5, 20, 21, 22};

}  // namespace

std::span<const shell::SectionEntry> sectionTable() { return kSections; }

bool hasNoGraph(float code) {
  for (int c : kNoGraph) {
    if (code == static_cast<float>(c)) return true;
  }
  return false;
}

}  // namespace grafkav
