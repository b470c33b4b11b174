#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/console.h"

namespace tabkav {

// The most rows a table prints.
inline constexpr std::int64_t kMostRows = 10000;

// The values of the variable a table runs over: first, first + step, ... as many as count,
// formed in double precision.
struct TableRun {
  double first = 0.0;
  double step = 0.0;
  std::int64_t count = 0;
  // A discrete table's r is whole and kept exactly.
  bool whole = false;
};

// One value of the run as the table shows and computes it: the text of its row, and the value
// that text names. A continuous x is first + i·step rounded to the decimals of the first value
// and the step as typed (so that 999999.5 + 5·0.1 is 1000000, and 0 + 3·0.1 is 0.3 exactly as
// typed), where those are few enough to be held; otherwise the sum itself, with its shortest
// digits. Nothing when the value leaves what the table can hold (a double's range, or the
// largest whole r).
struct RunValue {
  std::string text;
  double value = 0.0;
};
std::optional<RunValue> runValue(const TableRun& run, std::int64_t i);

// The run's dialogue: "Primer valor de r = ", "Incremento h = ", "Cantidad de valores (entero,
// de 1 a 10000) = ", an empty line after the first two. The first value and the step must be
// whole for a discrete table; the count a whole number from 1 to kMostRows. A value that
// breaks a rule is answered with the rule and asked for again.
TableRun askTableRun(platform::Console& console, std::string_view variable, bool discrete);

}  // namespace tabkav
