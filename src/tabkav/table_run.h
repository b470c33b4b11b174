#pragma once

#include <cstdint>
#include <optional>

#include "terminal/console.h"
#include "tabkav/table_section.h"

namespace tabkav {

// The values of the variable a table runs over: first, first + step, ... as many as count.
struct TableRun {
  double first = 0.0;
  double step = 0.0;
  std::int64_t count = 0;
  // A discrete table's r is whole and kept exactly; a continuous x is stored in single
  // precision, as typed values are.
  bool whole = false;

  // The i-th value: for a whole r the exact sum, for x the sum rounded once to single
  // precision (an infinity once it leaves the single range).
  double at(std::int64_t i) const;
};

// The most rows a table prints: a larger count is out of range.
inline constexpr double kMostRows = 10000.0;

// The run's dialogue: "Primer valor de r = ", "Incremento h = ", "Cantidad de valores = ",
// an empty line after the first two. The first value must be finite, and both it and the
// increment whole for a discrete table; the count must be a whole number from 1 to
// kMostRows. Nothing when a value is out of range (the dialogue is then over, without a
// message).
std::optional<TableRun> askTableRun(platform::Console& console, std::string_view variable, bool discrete);

}  // namespace tabkav
