/*
 * Shows the functions of a distribution as a paged table and supplies the same rows as text for
 * saving. Layout, parameters and header are prepared first; runPagedTable then gets callbacks for
 * the column names, the rows and the footer. Each row index becomes a run value, then a set of
 * function values, then cells placed by printColumns.
 */
#include "tabkav/function_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "dialogue/paged_table.h"
#include "dialogue/shortest_text.h"
#include "dialogue/table_file.h"
#include "system/utf8.h"
#include "tabkav/table_layout.h"
#include "tabkav/table_number.h"

namespace tabkav {

namespace {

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
    // Right-aligned, but never before the cursor. With widths 6 and 10, "1" starts at column 6 and
    // moves the cursor to 8; "0.25" then starts at 16 - 4 + 1 = 13.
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

// The order matters: printColumns matches cells to widths by position, after the cell of the run
// value.
std::vector<doublelib::Value> valuesOf(const doublelib::Row& row, bool moments) {
  std::vector<doublelib::Value> values = {row.density, row.F, row.G};
  if (moments) {
    values.push_back(row.H);
    values.push_back(row.J);
  }
  return values;
}

}  // namespace

void showFunctionTable(dialogue::Session& session, const TableSection& section,
                       const doublelib::ParameterValues& parameters, const TableRun& run) {
  platform::Console& console = session.console;
  const catalogue::Distribution& d = *section.distribution;
  const doublelib::TableEntry& entry = *section.values;
  const TableLayout layout = tableLayout(entry.kind, d.variable);
  // Decides between three and five values per row; the layout comes from the same entry.kind, so
  // the two have to agree.
  const bool moments = entry.kind != doublelib::TableKind::TwoFunctions;

  // Values and symbols are paired by index, so parameters must hold at least d.parameterCount()
  // entries in the distribution's order. The list serves both the header and the saved table.
  std::vector<dialogue::TableParameter> named;
  for (std::size_t i = 0; i < d.parameterCount(); ++i) {
    named.push_back({.symbol = std::string(d.parameters[i].symbol), .value = dialogue::shortestText(parameters[i])});
  }
  std::vector<std::string> header;
  if (!named.empty()) header = {parameterLine(named), ""};
  header.insert(header.end(), layout.definitions.begin(), layout.definitions.end());
  header.emplace_back();

  const auto row = [&](std::int64_t i) -> dialogue::PagedRow {
    // No value at this index means the run cannot go on, so the row reports Stopped after
    // explaining it on screen.
    const std::optional<RunValue> x = runValue(run, i);
    if (!x) {
      dialogue::printLine(console, "El valor siguiente de " + std::string(d.variable) +
                                       " no cabe en la doble precisión: la tabla termina aquí.");
      return {.outcome = dialogue::PagedRow::Outcome::Stopped};
    }
    const std::vector<doublelib::Value> values = valuesOf(doublelib::tableRow(entry, parameters, x->value), moments);
    std::vector<std::string> cells = {x->text};
    // Saved cells part from the screen here: a missing value is passed an empty text instead of
    // the words shown, and the row keeps one cell per value even when the screen row shrinks to a
    // single message.
    std::vector<std::string> saved = cells;
    const bool none = std::none_of(values.begin(), values.end(), [](const doublelib::Value& v) { return v.has_value(); });
    for (const doublelib::Value& value : values) {
      cells.push_back(tableText(value, kNoValueCell));
      saved.push_back(tableText(value, ""));
    }
    if (none) cells = {cells[0], kNoValueRow};
    // The width of 2 is deliberately too small for the message, so it starts at the cursor, one
    // blank after the first column, instead of being right-aligned.
    printColumns(console, cells, none ? std::vector<int>{layout.widths[0], 2} : layout.widths);
    return {.outcome = dialogue::PagedRow::Outcome::Printed, .saved = saved};
  };
  // The callbacks refer to locals of this function, such as layout, entry and named values, so
  // they must not be called after it returns. The moments are computed only when the footer is
  // asked for.
  dialogue::runPagedTable(
      session,
      {.title = std::string(d.heading),
       .headerLines = header,
       .printColumnNames = [&layout](platform::Console& c) { printColumns(c, layout.columns, layout.widths); },
       .paging = dialogue::Paging::KeysAtTheFootOfEachPage,
       .row = row,
       .rows = run.count,
       .footer = [&] { return std::vector<std::string>{"", momentsLine(layout, doublelib::tableMoments(entry, parameters))}; },
       .saved = {.columns = layout.columns, .parameters = named, .rows = {}}});
}

}  // namespace tabkav
