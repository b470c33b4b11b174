#include "tabkav/table_run.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "catalogue/parameter.h"
#include "dialogue/explained_prompts.h"
#include "dialogue/shortest_text.h"

namespace tabkav {

namespace {

// A fixed text with this many decimals at most names a double exactly enough to be read back.
constexpr int kMostDecimals = 15;
// Fixed texts of values below this keep every digit a double holds.
constexpr double kLargestFixed = 1e15;

// The text of v with `decimals` digits after the point, trailing zeros and a bare point
// dropped ("1000000", "999999.9", "0.3"); "0" for a zero of either sign.
std::string fixedText(double v, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace

std::optional<RunValue> runValue(const TableRun& run, std::int64_t i) {
  const double sum = run.first + static_cast<double>(i) * run.step;
  if (!std::isfinite(sum)) return std::nullopt;
  if (run.whole) {
    if (std::fabs(sum) > catalogue::kLargestWholeVariable) return std::nullopt;
    return RunValue{.text = fixedText(sum, 0), .value = sum == 0.0 ? 0.0 : sum};
  }
  const int decimals = std::max(dialogue::shortestDecimals(run.first), dialogue::shortestDecimals(run.step));
  if (decimals <= kMostDecimals && std::fabs(sum) < kLargestFixed) {
    const std::string text = fixedText(sum, decimals);
    return RunValue{.text = text, .value = std::strtod(text.c_str(), nullptr)};
  }
  return RunValue{.text = dialogue::shortestText(sum), .value = sum};
}

TableRun askTableRun(platform::Console& console, std::string_view variable, bool discrete) {
  const std::string firstPrompt = "Primer valor de " + std::string(variable) + " = ";
  const std::array<catalogue::Parameter, 3> rules = {{
      catalogue::variableRule({.symbol = variable, .prompt = firstPrompt}, discrete),
      catalogue::variableRule({.symbol = "h", .prompt = "Incremento h = "}, discrete),
      {.symbol = "La cantidad de valores",
       .prompt = "Cantidad de valores (entero, de 1 a 10000) = ",
       .domain = {.lower = catalogue::from(1.0), .upper = catalogue::upTo(static_cast<double>(kMostRows))},
       .whole = true,
       .emptyLines = 0},
  }};
  std::array<double, 3> values{};
  dialogue::readExplainedAll(console, rules, values);
  return TableRun{.first = values[0],
                  .step = values[1],
                  .count = static_cast<std::int64_t>(values[2]),
                  .whole = discrete};
}

}  // namespace tabkav
