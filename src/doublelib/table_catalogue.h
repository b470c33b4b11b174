#pragma once

#include <span>

#include "doublelib/table_entry.h"

namespace doublelib {

// The table entries in the order of the suite's catalogue, one per code the function
// tables serve.
std::span<const TableEntry* const> tableEntries();

// The entry of the code, or nullptr.
const TableEntry* findTableEntry(int code);

}  // namespace doublelib
