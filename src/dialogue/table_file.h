#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/parameter.h"

namespace dialogue {

// One parameter of a saved table: its symbol and its value as a number's text.
struct TableParameter {
  std::string symbol;
  std::string value;
};

// A table as it is saved: the names of its columns, the parameters of its distribution, and
// the cells of each printed row (an empty cell for a value that does not exist).
struct TableFile {
  std::vector<std::string> columns;
  std::vector<TableParameter> parameters;
  std::vector<std::vector<std::string>> rows;
};

// The parameters (as many as there are values), each with its symbol and its typed value as a
// CSV number.
std::vector<TableParameter> typedParameters(std::span<const catalogue::Parameter> parameters,
                                            std::span<const float> values);

// The table as CSV: a header row with the column names and then the parameters' symbols,
// then one row per printed row with its cells and then the parameters' values, fields
// separated by commas (quoted where they hold a comma, a quote or a line end), each row
// ended by a line feed.
std::string csvText(const TableFile& table);

// A number's text as a CSV field: without its blanks and without the "%" of a value too wide
// for its picture, '.' as the decimal point with a 0 before it where the free format drops it,
// and E for the exponent of a double (".5" gives "0.5", "-.25" gives "-0.25",
// " 5.000000074505806D-02 " gives "5.000000074505806E-02", "%12.5000" gives "12.5000").
std::string csvNumber(std::string_view text);

// The environment variable that names the folder tables are saved to.
inline constexpr const char* kTableFolderVariable = "KAV_TABLE_DIR";

// The folder tables are saved to: the environment variable KAV_TABLE_DIR, or empty.
std::string tableFolderFromEnvironment();

// Writes the table into the folder as tabla-NNN.csv, numbered after the highest such file
// there and never over or through a name already taken. Returns an empty string, or the line
// that says which file could not be written and why.
std::string saveTableFile(const std::string& folder, const TableFile& table);

}  // namespace dialogue
