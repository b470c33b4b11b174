#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "doublelib/table_entry.h"

namespace tabkav {

// What a table's kind and the letter of its variable decide: the option line of its menu, the
// names and widths of its columns, and the lines that define its functions above the columns.
struct TableLayout {
  std::string optionLine;
  // The variable first, then P or f, F, G and, where the kind has them, H and J.
  std::vector<std::string> columns;
  // Each column's width on the screen; a value is right-aligned in it.
  std::vector<int> widths;
  std::vector<std::string> definitions;
  // The letter of the random variable in the definitions and under the table: X, or T for a
  // Student t, ...
  std::string randomVariable;
};

TableLayout tableLayout(doublelib::TableKind kind, std::string_view variable);

// The line under the table: E[X] and E[X²] where they exist.
std::string momentsLine(const TableLayout& layout, const doublelib::Moments& moments);

}  // namespace tabkav
