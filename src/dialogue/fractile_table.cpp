#include "dialogue/fractile_table.h"

#include <cstdint>

#include "dialogue/dialogue.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"

namespace dialogue {

namespace {

constexpr int kRowsPerPage = 15;
constexpr const char* kNothingSaved = "La tabla no tiene filas: no se guardó ningún archivo.";

void stopLine(platform::Console& console, float A, const std::string& reason) {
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
  if (!(A1 > 0 && A1 < 1)) return;

  const float h = promptNumber(console, "Incremento h = ");
  printLine(console);

  const ColumnTemplates templates = buildColumnTemplatesFromText(A1, h, table.reference);

  const float n = promptNumber(console, table.countPrompt);
  if (!(n > 0)) return;

  console.clear();
  console.locate(2, 15);
  printLine(console, table.title);
  printLine(console);
  for (const std::string& line : table.parameterHeader) printLine(console, line);

  const int headingRow = console.screen().row();
  console.locate(headingRow, 3);
  printText(console, "A");
  for (const TableHeading& heading : table.headings) {
    console.locate(headingRow, heading.column.heading);
    printText(console, heading.text);
  }
  console.newline();
  printLine(console);

  // The bound is computed once, in single precision; the counter is a whole number so
  // that a count beyond 2^24 still advances.
  const float last = n - 1.0f;
  int page = 0;
  TableFile saved = tableFileOf(table);
  for (std::int64_t i = 0; static_cast<double>(i) <= static_cast<double>(last); ++i) {
    // The area is stored in single precision; the product and the sum before it are not
    // rounded on the way.
    const float A = static_cast<float>(static_cast<double>(A1) + static_cast<double>(i) * static_cast<double>(h));
    if (A >= 1) break;
    if (!(A > 0)) {
      stopLine(console, A, {});
      break;
    }
    const TableRow row = table.row(A, templates);
    if (!row.hasValue()) {
      stopLine(console, A, row.noValueReason);
      break;
    }
    printText(console, formatPicture(templates.area, A));
    for (std::size_t k = 0; k < row.cells.size() && k < table.headings.size(); ++k) {
      console.locate(console.screen().row(), table.headings[k].column.cell);
      printText(console, row.cells[k]);
    }
    console.newline();
    saved.rows.push_back(savedRow(A, row));
    if (++page == kRowsPerPage) {
      page = 0;
      console.readLine();
    }
  }
  if (!session.tableFolder.empty()) {
    // A table without rows has nothing to save: a file of column names alone would not even
    // hold the parameters, which every saved row carries.
    if (saved.rows.empty()) {
      printWrappedLine(console, kNothingSaved);
    } else if (const std::string failure = saveTableFile(session.tableFolder, saved); !failure.empty()) {
      printWrappedLine(console, failure);
    }
  }
  waitKey(console);
}

}  // namespace dialogue
