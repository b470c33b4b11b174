/*
 * Asks for the run of a table and computes its values, each from its index.
 */
#include "tables/table_run.h"

#include <cmath>
#include <string>

#include "shell/dialogue.h"

namespace tables {

namespace {

bool whole(float v) { return std::floor(v) == v; }

}  // namespace

double TableRun::at(std::int64_t i) const {
  // Multiplying by the index, instead of adding the step repeatedly, keeps rounding errors from
  // piling up along the rows.
  const double v = first + static_cast<double>(i) * step;
  return whole ? v : static_cast<double>(static_cast<float>(v));
}

std::optional<TableRun> askTableRun(platform::Console& console, std::string_view variable, bool discrete) {
  const float first = shell::promptNumber(console, "Primer valor de " + std::string(variable) + " = ");
  shell::printLine(console);
  // An infinity equals its own floor and would pass as whole, so finiteness is tested separately.
  if (!std::isfinite(first) || (discrete && !whole(first))) return std::nullopt;

  const float step = shell::promptNumber(console, "Incremento h = ");
  shell::printLine(console);
  if (!std::isfinite(step) || (discrete && !whole(step))) return std::nullopt;

  const float count = shell::promptNumber(console, "Cantidad de valores = ");
  // The negated comparison also rejects NaN, and the upper limit rejects infinity before the
  // conversion to an integer.
  if (!(count >= 1.0f) || !whole(count) || count > kMostRows) return std::nullopt;
  return TableRun{.first = first, .step = step, .count = static_cast<std::int64_t>(count), .whole = discrete};
}

}  // namespace tables
