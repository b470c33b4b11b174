#include "tabkav/table_run.h"

#include <cmath>
#include <string>

#include "dialogue/dialogue.h"

namespace tabkav {

namespace {

bool whole(float v) { return std::floor(v) == v; }

}  // namespace

double TableRun::at(std::int64_t i) const {
  const double v = first + static_cast<double>(i) * step;
  return whole ? v : static_cast<double>(static_cast<float>(v));
}

std::optional<TableRun> askTableRun(platform::Console& console, std::string_view variable, bool discrete) {
  const float first = dialogue::promptNumber(console, "Primer valor de " + std::string(variable) + " = ");
  dialogue::printLine(console);
  if (!std::isfinite(first) || (discrete && !whole(first))) return std::nullopt;

  const float step = dialogue::promptNumber(console, "Incremento h = ");
  dialogue::printLine(console);
  if (!std::isfinite(step) || (discrete && !whole(step))) return std::nullopt;

  const float count = dialogue::promptNumber(console, "Cantidad de valores = ");
  if (!(count >= 1.0f) || !whole(count) || count > kMostRows) return std::nullopt;
  return TableRun{.first = first, .step = step, .count = static_cast<std::int64_t>(count), .whole = discrete};
}

}  // namespace tabkav
