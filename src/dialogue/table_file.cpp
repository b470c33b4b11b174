/*
 * Turns a table into CSV text and saves it under a numbered name. Typed parameter values pass
 * through csvNumber first, while column names and row cells are written as given, quoted where
 * needed. The whole text is built before a file is created, and failure comes back as a message.
 */
#include "dialogue/table_file.h"

#include "system/environment.h"
#include "system/files.h"
#include "system/numbered_files.h"
#include "system/utf8.h"
#include "dialogue/free_format.h"

namespace dialogue {

namespace {

constexpr platform::NumberedName kTableFiles = {.prefix = "tabla-", .suffix = ".csv"};

// Inside a quoted field each quote is doubled: a"b becomes "a""b".
std::string field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// The parameters follow the cells in every row, as symbols in the header and as the same values
// below it.
void appendRow(std::string& out, const std::vector<std::string>& cells, const std::vector<TableParameter>& parameters,
               bool header) {
  bool first = true;
  const auto add = [&](std::string_view text) {
    // A flag is needed because `out` already holds the earlier rows, and an empty first cell must
    // still be followed by a comma.
    if (!first) out += ',';
    out += field(text);
    first = false;
  };
  for (const std::string& cell : cells) add(cell);
  for (const TableParameter& parameter : parameters) add(header ? parameter.symbol : parameter.value);
  out += '\n';
}

}  // namespace

std::vector<TableParameter> typedParameters(std::span<const catalogue::Parameter> parameters,
                                            std::span<const float> values) {
  std::vector<TableParameter> named;
  // Stops at the shorter list, so a parameter without a value is left out.
  for (std::size_t i = 0; i < parameters.size() && i < values.size(); ++i) {
    named.push_back({.symbol = std::string(parameters[i].symbol), .value = csvNumber(freeFormatText(values[i]))});
  }
  return named;
}

std::string csvText(const TableFile& table) {
  std::string out;
  appendRow(out, table.columns, table.parameters, true);
  for (const std::vector<std::string>& row : table.rows) appendRow(out, row, table.parameters, false);
  return out;
}

std::string csvNumber(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' || c == '%') continue;
    // Tests what has been written, not the position in the text, so skipped blanks do not matter:
    // " -.25" gives "-0.25".
    if (c == '.' && (out.empty() || out == "-")) out += '0';
    out += c == 'D' ? 'E' : c;
  }
  return out;
}

std::string tableFolderFromEnvironment() { return platform::environmentValue(kTableFolderVariable); }

std::string saveTableFile(const std::string& folder, const TableFile& table) {
  const std::string text = csvText(table);
  // The lambda tries one candidate path with the text already built.
  const platform::SavedFile saved = platform::saveNumberedFile(
      folder, kTableFiles, 1, [&text](const std::string& path) { return platform::writeNewFile(path, text); });
  if (saved.reason.empty()) return {};
  return "No se pudo guardar la tabla en " + platform::visibleText(saved.path) + ": " + saved.reason;
}

}  // namespace dialogue
