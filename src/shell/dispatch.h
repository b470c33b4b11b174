#pragma once

#include <span>

#include "shell/session.h"

namespace shell {

// One distribution section of a program: the integer code that selects it and the code
// that runs it (it leaves only through returnToMenu or by ending the program).
struct SectionEntry {
  int code;
  void (*run)(Session&);
};

// The entry whose code equals the single-precision code exactly (6.5 selects nothing),
// or nullptr.
const SectionEntry* findSection(float code, std::span<const SectionEntry> table);

}  // namespace shell
