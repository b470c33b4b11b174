#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "shell/column_templates.h"
#include "shell/session.h"

namespace shell {

// A column heading of a fractile table and the screen column it starts at.
struct TableHeading {
  std::string text;
  int column;
};

// One value cell of a row: printed at its column.
struct TableCell {
  int column;
  std::string text;
};

// What a section computes for one row: its cells, or no value at all (the table then
// stops there and says why).
struct TableRow {
  std::vector<TableCell> cells;
  // Used when the row has no value; a general sentence is shown when it is empty.
  std::string noValueReason;
  bool hasValue() const { return !cells.empty(); }
};

// What a section supplies to the fractile-table frame; the frame holds nothing of any
// particular distribution.
struct FractileTableSpec {
  std::string countPrompt = "Cantidad de valores = ";
  std::string title;
  // The value headings ("A" at column 3 comes from the frame).
  std::vector<TableHeading> headings;
  // Runs after the increment is read, before the templates are built (the section's
  // header quantities); may be empty.
  std::function<void()> computeHeader;
  // The reference value m for the value template, read after computeHeader.
  std::function<float()> referenceValue;
  // Used instead of referenceValue when set: the free-format text of m without its
  // blanks, for a section whose reference value may lie beyond the single range.
  std::function<std::string()> referenceText;
  // Prints the parameter header, with whatever empty line it needs; may be empty.
  std::function<void(platform::Console&)> printParameterHeader;
  // The value cells of the row for area A.
  std::function<TableRow(float A, const ColumnTemplates&)> row;
};

// The dialogue tail and screen of a fractile table: first area value, increment, count,
// then the title, parameter header, headings and one row per area A1 + i·h while i ≤ n − 1
// and A < 1, with a pause (one typed line, no prompt) after every 15 rows, and a key wait
// at the end. Returns to the caller (the section's option menu) after the key wait, or
// at once when A1 or n is out of range. A row whose area is not above 0, or whose value
// does not exist, ends the table with a line that says so.
void runFractileTable(Session& session, const FractileTableSpec& table);

}  // namespace shell
