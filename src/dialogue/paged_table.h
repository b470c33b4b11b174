#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogue/session.h"
#include "dialogue/table_file.h"

namespace dialogue {

// What one row of a paged table came to.
struct PagedRow {
  enum class Outcome {
    // The row was printed; `saved` holds its cells for the saved file.
    Printed,
    // The table stops here: the row printed the line that says why.
    Stopped,
    // There are no more rows.
    Finished,
  };
  Outcome outcome = Outcome::Finished;
  std::vector<std::string> saved{};
};

// How a paged table pauses between its pages.
enum class Paging {
  // After every 15 rows one typed line is read, without a prompt, and printing goes on below
  // it (the fractile tables' pause).
  TypedLineEveryFifteenRows,
  // Each page fills the screen: the header again, the rows that fit, and on the last row a
  // pause that shows its keys (Enter: the next page; Esc or C: the table ends there).
  KeysAtTheFootOfEachPage,
};

// A table shown page by page: the frame every table of the suite is shown in. The title on
// row 2 at column 15 and an empty line, the header lines, the column names and an empty line;
// then the rows, paged; then the footer lines; the rows printed are saved (when the session has
// a folder for tables), a file that cannot be written is said in one line; then the key wait.
struct PagedTable {
  std::string title{};
  // Printed after the title's empty line, each with its line end.
  std::vector<std::string> headerLines{};
  // Prints the line of the column names, ended.
  std::function<void(platform::Console&)> printColumnNames{};
  Paging paging = Paging::TypedLineEveryFifteenRows;
  // Prints row i (from 0 on) at the cursor, or the line that ends the table, or nothing.
  std::function<PagedRow(std::int64_t i)> row{};
  // How many rows there are, where that is known before they are computed: a full page that
  // holds the last of them shows no pause. The fractile tables pause after every 15th row
  // whatever follows.
  std::int64_t rows = -1;
  // Printed under the rows, each with its line end.
  std::function<std::vector<std::string>()> footer{};
  // The saved form's columns and parameters; the frame adds the rows printed.
  TableFile saved{};
};

void runPagedTable(Session& session, const PagedTable& table);

}  // namespace dialogue
