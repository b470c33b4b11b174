#pragma once

// The table entries of every code the suite's catalogue says the function tables serve, for
// the tests that go over every one of them.

#include <vector>

#include "catalogue/distributions.h"
#include "doublelib/table_catalogue.h"

namespace doublelib_test {

inline std::vector<const doublelib::TableEntry*> allEntries() {
  std::vector<const doublelib::TableEntry*> entries;
  for (const catalogue::Distribution& d : catalogue::distributions()) {
    if (d.serves.tables) entries.push_back(doublelib::findTableEntry(d.code));
  }
  return entries;
}

}  // namespace doublelib_test
