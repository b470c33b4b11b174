#pragma once

// The table entries of every code the suite's catalogue says the function tables serve, for
// the tests that go over every one of them.

#include <vector>

#include "catalogue/distributions.h"
#include "tabkav/table_catalogue.h"

namespace tabkav_test {

inline std::vector<const tabkav::TableEntry*> allEntries() {
  std::vector<const tabkav::TableEntry*> entries;
  for (const catalogue::Distribution& d : catalogue::distributions()) {
    if (d.serves.tables) entries.push_back(tabkav::findTableEntry(d.code));
  }
  return entries;
}

}  // namespace tabkav_test
