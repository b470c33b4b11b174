#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogue/column_templates.h"
#include "dialogue/session.h"
#include "dialogue/table_file.h"

namespace dialogue {

// Where a value column of a fractile table stands: its heading, and its cells (which
// start one or two columns to the left, where the blank of a free-format number or of a
// picture goes).
struct TableColumn {
  int heading = 0;
  int cell = 0;
};

// The one value column of most tables.
inline constexpr TableColumn kValueColumn = {.heading = 23, .cell = 21};
// The z and x columns of the normal-family tables.
inline constexpr TableColumn kZColumn = {.heading = 22, .cell = 21};
inline constexpr TableColumn kXColumn = {.heading = 35, .cell = 34};

// A value column: its heading text and where it stands.
struct TableHeading {
  std::string text{};
  TableColumn column = kValueColumn;
};

// What a section computes for one row: the text of each value column, in the order of the
// headings, or no value at all (the table then stops there and says why).
struct TableRow {
  std::vector<std::string> cells{};
  // Used when the row has no value; a general sentence is shown when it is empty.
  std::string noValueReason{};
  bool hasValue() const { return !cells.empty(); }
};

// The free-format text, without its blanks, of the reference value m of a table that has
// none of its own: whatever that variable holds in a fresh run.
inline constexpr const char* kNoReference = "0";

// A fractile table as a section hands it to the frame: everything but the rows is worked
// out before the frame runs; the frame holds nothing of any particular distribution.
struct FractileTable {
  std::string countPrompt = "Cantidad de valores = ";
  std::string title{};
  // The lines above the column headings, each printed with its line end (the empty line
  // that usually follows the parameter line is one of them); may be empty.
  std::vector<std::string> parameterHeader{};
  // The reference value m for the value template, as its free-format text without the
  // blanks ("100", "1.5E+50"): measured like the area values.
  std::string reference = kNoReference;
  // The value columns ("A" at column 3 comes from the frame).
  std::vector<TableHeading> headings{};
  // The value texts of the row for area A.
  std::function<TableRow(float A, const ColumnTemplates&)> row{};
  // The distribution's parameters, for the saved table.
  std::vector<TableParameter> parameters{};
};

// The dialogue tail and screen of a fractile table: first area value, increment, count,
// then the title, parameter header, headings and one row per area A1 + i·h while i ≤ n − 1
// and A < 1, with a pause (one typed line, no prompt) after every 15 rows, and a key wait
// at the end. Returns to the caller (the section's option menu) after the key wait, or
// at once when A1 or n is out of range. A row whose area is not above 0, or whose value
// does not exist, ends the table with a line that says so. When the session has a folder for
// tables, the rows printed are also saved there as CSV (the area and the value columns, and
// the parameters); a file that cannot be written is said in one line before the key wait, and
// so is a table without rows, which is not saved.
void runFractileTable(Session& session, const FractileTable& table);

}  // namespace dialogue
