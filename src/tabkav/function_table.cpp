#include "tabkav/function_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "dialogue/shortest_text.h"
#include "dialogue/table_file.h"
#include "system/utf8.h"
#include "tabkav/table_layout.h"
#include "tabkav/table_number.h"
#include "terminal/key.h"
#include "terminal/text_screen.h"

namespace tabkav {

namespace {

constexpr const char* kNoValueCell = "sin valor";
constexpr const char* kNoValueRow = "sin valor: las funciones no se pueden calcular aquí";
constexpr const char* kPauseLine = "Enter: página siguiente     Esc o C: terminar la tabla aquí";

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

// The parameters as typed: "n = 10     p = 0.3".
std::string parameterLine(const std::vector<dialogue::TableParameter>& named) {
  std::string line;
  for (const dialogue::TableParameter& parameter : named) {
    if (!line.empty()) line += "     ";
    line += parameter.symbol + " = " + parameter.value;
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

// Clears the screen and prints the page's header; the cursor then stands where the first row
// goes.
void printHeader(platform::Console& console, const catalogue::Distribution& d, const TableLayout& layout,
                 const std::string& parameters) {
  console.clear();
  console.locate(2, 15);
  dialogue::printLine(console, d.heading);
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

// The pause at the foot of a full page: its keys on the last row; true when the table goes on.
bool nextPage(platform::Console& console) {
  console.locate(platform::TextScreen::kRows, 1);
  dialogue::printText(console, kPauseLine);
  const platform::Key key = console.readKey();
  const bool ends = key.kind == platform::KeyKind::Escape || platform::isLetterKey(key, 'C');
  if (ends) console.newline();
  return !ends;
}

}  // namespace

void showFunctionTable(dialogue::Session& session, const TableSection& section, std::span<const double> parameters,
                       const TableRun& run) {
  platform::Console& console = session.console;
  const catalogue::Distribution& d = *section.distribution;
  const doublelib::TableEntry& entry = *section.values;
  const TableLayout layout = tableLayout(entry.kind, d.variable);
  const bool moments = entry.kind != doublelib::TableKind::TwoFunctions;
  doublelib::ParameterValues p{};
  std::copy_n(parameters.begin(), std::min(parameters.size(), p.size()), p.begin());

  std::vector<dialogue::TableParameter> named;
  for (std::size_t i = 0; i < parameters.size() && i < d.parameterCount(); ++i) {
    named.push_back({.symbol = std::string(d.parameters[i].symbol), .value = dialogue::shortestText(parameters[i])});
  }
  const std::string parameterText = parameterLine(named);
  printHeader(console, d, layout, parameterText);
  // The rows of a page: those that fit between the header and the pause on the last row.
  const int rowsPerPage = std::max(1, platform::TextScreen::kRows - console.screen().row());
  dialogue::TableFile saved{.columns = layout.columns, .parameters = named, .rows = {}};

  int onPage = 0;
  for (std::int64_t i = 0; i < run.count; ++i) {
    if (onPage == rowsPerPage) {
      if (!nextPage(console)) break;
      printHeader(console, d, layout, parameterText);
      onPage = 0;
    }
    const std::optional<RunValue> x = runValue(run, i);
    if (!x) {
      dialogue::printLine(console, "El valor siguiente de " + std::string(d.variable) +
                                       " no cabe en la doble precisión: la tabla termina aquí.");
      break;
    }
    const std::vector<doublelib::Value> values = valuesOf(doublelib::tableRow(entry, p, x->value), moments);
    std::vector<std::string> cells = {x->text};
    std::vector<std::string> savedCells = cells;
    const bool none = std::none_of(values.begin(), values.end(), [](const doublelib::Value& v) { return v.has_value(); });
    for (const doublelib::Value& value : values) {
      cells.push_back(value ? tableNumber(*value) : kNoValueCell);
      savedCells.push_back(value ? tableNumber(*value) : "");
    }
    if (none) cells = {cells[0], kNoValueRow};
    printColumns(console, cells, none ? std::vector<int>{layout.widths[0], 2} : layout.widths);
    saved.rows.push_back(savedCells);
    ++onPage;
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
