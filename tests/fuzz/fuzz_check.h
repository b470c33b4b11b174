#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

// A failed property stops the fuzzer with a message; libFuzzer keeps the input.
inline void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
  }
}

// True when a free-format text stands for a power of ten (" 1E+28 ", "-.001 ", " 100 ").
// Seven significant digits are twice as dense just below a power of ten as just above it,
// so the float read back from such a text may lie closer to the next lower text.
inline bool isPowerOfTenText(std::string_view text) {
  int ones = 0;
  for (const char c : text) {
    if (c == 'E' || c == 'D') break;
    if (c >= '2' && c <= '9') return false;
    if (c == '1') ++ones;
  }
  return ones == 1;
}

}  // namespace fuzz
