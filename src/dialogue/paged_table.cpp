#include "dialogue/paged_table.h"

#include <algorithm>

#include "dialogue/dialogue.h"
#include "terminal/key.h"
#include "terminal/text_screen.h"

namespace dialogue {

namespace {

constexpr int kFifteenRows = 15;
constexpr const char* kPauseLine = "Enter: página siguiente     Esc o C: terminar la tabla aquí";
constexpr const char* kNothingSaved = "La tabla no tiene filas: no se guardó ningún archivo.";

void printHeader(platform::Console& console, const PagedTable& table) {
  console.clear();
  console.locate(2, 15);
  printLine(console, table.title);
  printLine(console);
  for (const std::string& line : table.headerLines) printLine(console, line);
  if (table.printColumnNames) table.printColumnNames(console);
  printLine(console);
}

// The pause at the foot of a full page: its keys on the last row; true when the table goes on.
bool nextPage(platform::Console& console) {
  console.locate(platform::TextScreen::kRows, 1);
  printText(console, kPauseLine);
  const platform::Key key = console.readKey();
  const bool ends = key.kind == platform::KeyKind::Escape || platform::isLetterKey(key, 'C');
  if (ends) console.newline();
  return !ends;
}

}  // namespace

void runPagedTable(Session& session, const PagedTable& table) {
  platform::Console& console = session.console;
  printHeader(console, table);
  const bool fullPages = table.paging == Paging::KeysAtTheFootOfEachPage;
  // A full page holds the rows between its header and the pause on the last row.
  const int rowsPerPage = fullPages ? std::max(1, platform::TextScreen::kRows - console.screen().row()) : kFifteenRows;

  TableFile saved = table.saved;
  int onPage = 0;
  for (std::int64_t i = 0; table.rows < 0 || i < table.rows; ++i) {
    if (onPage == rowsPerPage) {
      onPage = 0;
      if (fullPages) {
        if (!nextPage(console)) break;
        printHeader(console, table);
      } else {
        console.readLine();
      }
    }
    PagedRow row = table.row(i);
    if (row.outcome != PagedRow::Outcome::Printed) break;
    saved.rows.push_back(std::move(row.saved));
    ++onPage;
  }
  if (table.footer) {
    for (const std::string& line : table.footer()) printLine(console, line);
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
