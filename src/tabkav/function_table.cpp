#include "tabkav/function_table.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/distributions.h"
#include "system/utf8.h"
#include "dialogue/dialogue.h"
#include "dialogue/free_format.h"
#include "dialogue/table_file.h"
#include "tabkav/table_layout.h"
#include "tabkav/table_number.h"

namespace tabkav {

namespace {

constexpr int kRowsPerPage = 15;
constexpr const char* kNoValueCell = "sin valor";
constexpr const char* kNoValueRow = "sin valor: las funciones no se pueden calcular aquí";

// Prints the texts right-aligned in their columns along the current line, one blank at least
// between two of them (a text too wide for its column pushes the rest on), and ends the line.
void printColumns(platform::Console& console, const std::vector<std::string>& texts, const std::vector<int>& widths) {
  const int row = console.screen().row();
  int end = 0;     // the last column of the current field
  int cursor = 1;  // where the next text may start
  for (std::size_t k = 0; k < texts.size() && k < widths.size(); ++k) {
    end += widths[k];
    const int length = static_cast<int>(platform::utf8Length(texts[k]));
    const int start = std::max(end - length + 1, cursor);
    console.locate(row, start);
    dialogue::printText(console, texts[k]);
    cursor = start + length + 1;
  }
  console.newline();
}

// The parameters as the fractile tables show them: "n = 10     p = .3".
std::string parameterLine(const std::vector<dialogue::TableParameter>& named, std::span<const float> parameters) {
  std::string line;
  for (std::size_t i = 0; i < named.size(); ++i) {
    if (!line.empty()) line += "    ";
    line += named[i].symbol + " =" + dialogue::freeFormat(parameters[i]);
  }
  return line;
}

std::vector<doublelib::Value> valuesOf(const doublelib::Row& row, bool moments) {
  std::vector<doublelib::Value> values = {row.density, row.F, row.G};
  if (moments) {
    values.push_back(row.H);
    values.push_back(row.J);
  }
  return values;
}

void printHeader(platform::Console& console, const TableSection& section, const TableLayout& layout,
                 const std::string& parameters) {
  console.clear();
  console.locate(2, 15);
  dialogue::printLine(console, section.name);
  dialogue::printLine(console);
  if (!parameters.empty()) {
    dialogue::printLine(console, parameters);
    dialogue::printLine(console);
  }
  for (const std::string& line : layout.definitions) dialogue::printLine(console, line);
  dialogue::printLine(console);
  printColumns(console, layout.columns, layout.widths);
  dialogue::printLine(console);
}

}  // namespace

void showFunctionTable(dialogue::Session& session, const TableSection& section, std::span<const float> parameters,
                       const TableRun& run) {
  platform::Console& console = session.console;
  const doublelib::TableEntry& entry = section.values();
  const TableLayout layout = tableLayout(entry.kind, section.variable);
  const bool moments = entry.kind != doublelib::TableKind::TwoFunctions;
  doublelib::ParameterValues p{};
  std::copy_n(parameters.begin(), std::min(parameters.size(), p.size()), p.begin());

  const catalogue::Distribution* d = catalogue::find(static_cast<float>(section.code));
  std::vector<dialogue::TableParameter> named;
  if (d != nullptr) named = dialogue::typedParameters(d->parameters, parameters);
  printHeader(console, section, layout, parameterLine(named, parameters));
  dialogue::TableFile saved{.columns = layout.columns, .parameters = named, .rows = {}};

  int page = 0;
  for (std::int64_t i = 0; i < run.count; ++i) {
    const double x = run.at(i);
    if (!std::isfinite(x)) {
      dialogue::printLine(console, "El valor siguiente de " + std::string(section.variable) +
                                    " sale de la simple precisión: la tabla termina aquí.");
      break;
    }
    const std::vector<doublelib::Value> values = valuesOf(doublelib::tableRow(entry, p, x), moments);
    std::vector<std::string> cells = {variableText(x, run.whole)};
    std::vector<std::string> savedCells = cells;
    const bool none = std::none_of(values.begin(), values.end(), [](const doublelib::Value& v) { return v.has_value(); });
    for (const doublelib::Value& value : values) {
      cells.push_back(tableText(value, kNoValueCell));
      savedCells.push_back(tableText(value, ""));
    }
    if (none) cells = {cells[0], kNoValueRow};
    printColumns(console, cells, none ? std::vector<int>{layout.widths[0], 2} : layout.widths);
    saved.rows.push_back(savedCells);
    if (++page == kRowsPerPage) {
      page = 0;
      console.readLine();
    }
  }
  dialogue::printLine(console);
  dialogue::printLine(console, momentsLine(layout, doublelib::tableMoments(entry, p)));
  if (!session.tableFolder.empty()) {
    if (const std::string failure = dialogue::saveTableFile(session.tableFolder, saved); !failure.empty()) {
      dialogue::printWrappedLine(console, failure);
    }
  }
  dialogue::waitKey(console);
}

}  // namespace tabkav
