// Rows of the function tables at arbitrary single-precision parameters and values, as the
// tables' dialogues read them: every call ends, the sanitizers stay quiet, and what has a value
// is consistent.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../doublelib/all_table_entries.h"
#include "fuzz_check.h"
#include "doublelib/table_entries.h"

namespace {

using fuzz::check;

// Bytes past the end of the input count as zero, so a short input still gives a value: with size 6
// and offset 5 only the first byte is taken from the data. NaN and infinity can come out.
float floatAt(const std::uint8_t* data, std::size_t size, std::size_t offset) {
  std::uint8_t bytes[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < 4 && offset + i < size; ++i) bytes[i] = data[offset + i];
  float value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // Built on the first call and kept for the later ones.
  static const std::vector<const doublelib::TableEntry*> entries = doublelib_test::allEntries();
  const doublelib::TableEntry& entry = *entries[data[0] % entries.size()];
  // Byte 0 picks the entry, the parameters start at bytes 1, 5 and 9 and x at 13, so bytes from 17
  // on have no effect.
  const doublelib::ParameterValues p = {floatAt(data, size, 1), floatAt(data, size, 5), floatAt(data, size, 9)};
  double x = floatAt(data, size, 13);
  if (entry.kind == doublelib::TableKind::Discrete && std::isfinite(x)) x = std::floor(x);

  // Both calls come before the test for accepted parameters, so refused ones go through them too.
  const doublelib::Row row = doublelib::tableRow(entry, p, x);
  const doublelib::Moments limits = doublelib::tableMoments(entry, p);
  if (!doublelib::parametersAccepted(entry, p)) {
    check(!row.density && !row.F && !row.G && !row.H && !row.J, "refused parameters give no row");
    check(!limits.mean && !limits.meanSquare, "refused parameters give no limits");
    return 0;
  }
  // The sum is tested only where both parts exceed 1e-3; a NaN fails these comparisons and skips
  // the test.
  if (row.F && row.G && *row.F > 1e-3 && *row.G > 1e-3) {
    check(std::fabs(*row.F + *row.G - 1.0) <= 1e-12, "F + G = 1");
  }
  if (entry.kind == doublelib::TableKind::TwoFunctions) check(!row.H && !row.J, "no H or J in a two-function table");
  if (row.J && limits.meanSquare) check(*row.J <= *limits.meanSquare * (1.0 + 1e-12), "J stays below E[X²]");
  return 0;
}
