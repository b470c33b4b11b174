#pragma once

#include "dialogue/session.h"
#include "doublelib/table_entry.h"
#include "tabkav/table_run.h"
#include "tabkav/table_section.h"

namespace tabkav {

// The screen of a function table, in the suite's paged-table frame with full pages: each page
// shows the title on row 2 at column 15, the parameters with the digits that identify them,
// the lines that define the functions, the column names, then as many rows of the run as fit
// above the last screen row, where a pause shows its keys (Enter: the next page; Esc or C: the
// table ends there). Under
// the last row, E[X] and E[X²]; then the key wait. A row whose values do not exist says so in
// its place; a value of the variable the table cannot hold ends the table with a line. When
// the session has a folder for tables, the rows shown are also saved there as CSV, and a file
// that cannot be written is said in one line before the key wait.
void showFunctionTable(dialogue::Session& session, const TableSection& section,
                       const doublelib::ParameterValues& parameters, const TableRun& run);

}  // namespace tabkav
