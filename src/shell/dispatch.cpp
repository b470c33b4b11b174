/*
 * Looks up a section by its code; of two equal codes the first wins.
 */
#include "shell/dispatch.h"

namespace shell {

const SectionEntry* findSection(float code, std::span<const SectionEntry> table) {
  for (const SectionEntry& entry : table) {
    if (code == static_cast<float>(entry.code)) return &entry;
  }
  return nullptr;
}

}  // namespace shell
