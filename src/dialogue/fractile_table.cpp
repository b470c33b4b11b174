/*
 * Asks for the first area, the increment and the count, then describes the table to runPagedTable,
 * which gets callbacks for the column names and for the rows. The row callback works out its area
 * from the row index alone, prints the row, and returns its cells as text for the saved file. It
 * ends the table quietly past the count or at area 1, and with a message when the area is not
 * above 0 or has no value.
 */
#include "dialogue/fractile_table.h"

#include <cstdint>

#include "dialogue/dialogue.h"
#include "dialogue/free_format.h"
#include "dialogue/paged_table.h"
#include "dialogue/picture_format.h"

namespace dialogue {

namespace {

void stopLine(platform::Console& console, float A, const std::string& reason) {
  // The message gets a line of its own, so a line already begun is ended first.
  if (console.screen().col() > 1) console.newline();
  if (!reason.empty()) {
    printLine(console, reason);
  } else if (!(A > 0)) {
    printLine(console, "El área A = " + freeFormatText(A) + " no es mayor que 0: la tabla termina aquí.");
  } else {
    printLine(console, "No hay valor para el área A = " + freeFormatText(A) + ": la tabla termina aquí.");
  }
}

// The saved form of the table: the column names, and the parameters.
TableFile tableFileOf(const FractileTable& table) {
  // The area comes first here and in savedRow; the two orders must match for cells to fall under
  // their names.
  TableFile file{.columns = {"A"}, .parameters = table.parameters, .rows = {}};
  for (const TableHeading& heading : table.headings) file.columns.push_back(heading.text);
  return file;
}

std::vector<std::string> savedRow(float A, const TableRow& row) {
  std::vector<std::string> cells = {csvNumber(freeFormatText(A))};
  for (const std::string& cell : row.cells) cells.push_back(csvNumber(cell));
  return cells;
}

}  // namespace

void runFractileTable(Session& session, const FractileTable& table) {
  platform::Console& console = session.console;

  const float A1 = promptNumber(console, "Primer valor de área = ");
  printLine(console);
  // An empty line reads as 0, so pressing Enter alone leaves here; the negated test turns a NaN
  // away too.
  if (!(A1 > 0 && A1 < 1)) return;

  const float h = promptNumber(console, "Incremento h = ");
  printLine(console);

  const ColumnTemplates templates = buildColumnTemplatesFromText(A1, h, table.reference);

  const float n = promptNumber(console, table.countPrompt);
  if (!(n > 0)) return;

  // The bound is computed once, in single precision; the counter is a whole number so
  // that a count beyond 2^24 still advances.
  const float last = n - 1.0f;
  // With n = 2.5, last is 1.5: rows 0 and 1 pass and row 2 ends the table.
  const auto row = [&](std::int64_t i) -> PagedRow {
    if (static_cast<double>(i) > static_cast<double>(last)) return {};
    // The area is stored in single precision; the product and the sum before it are not
    // rounded on the way.
    const float A = static_cast<float>(static_cast<double>(A1) + static_cast<double>(i) * static_cast<double>(h));
    // A1 = 0.5 and h = 0.25 give 0.75 for row 1 and 1 for row 2, where the table ends.
    if (A >= 1) return {};
    // A negative h can lead here: from A1 = 0.5 with h = -0.25, row 2 has area 0.
    if (!(A > 0)) {
      stopLine(console, A, {});
      return {.outcome = PagedRow::Outcome::Stopped};
    }
    const TableRow values = table.row(A, templates);
    if (!values.hasValue()) {
      stopLine(console, A, values.noValueReason);
      return {.outcome = PagedRow::Outcome::Stopped};
    }
    printText(console, formatPicture(templates.area, A));
    // The shorter list sets the limit, since a cell takes its screen column from its heading.
    for (std::size_t k = 0; k < values.cells.size() && k < table.headings.size(); ++k) {
      console.locate(console.screen().row(), table.headings[k].column.cell);
      printText(console, values.cells[k]);
    }
    console.newline();
    return {.outcome = PagedRow::Outcome::Printed, .saved = savedRow(A, values)};
  };
  runPagedTable(session, {.title = table.title,
                          .headerLines = table.parameterHeader,
                          .printColumnNames =
                              [&table](platform::Console& c) {
                                const int headingRow = c.screen().row();
                                c.locate(headingRow, 3);
                                printText(c, "A");
                                for (const TableHeading& heading : table.headings) {
                                  c.locate(headingRow, heading.column.heading);
                                  printText(c, heading.text);
                                }
                                c.newline();
                              },
                          .paging = Paging::TypedLineEveryFifteenRows,
                          .row = row,
                          .saved = tableFileOf(table)});
}

}  // namespace dialogue
