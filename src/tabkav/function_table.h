#pragma once

#include <span>

#include "dialogue/session.h"
#include "tabkav/table_run.h"
#include "tabkav/table_section.h"

namespace tabkav {

// The screen of a function table, in the frame of the fractile tables: the title on row 2 at
// column 15, the parameters, the lines that define the functions, the column names, then one
// row per value of the run with a pause (one typed line, no prompt) after every 15 rows; under
// the rows E[X] and E[X²]; then the key wait. A row whose values do not exist says so in its
// place; a value of the variable beyond the single range ends the table with a line. When the
// session has a folder for tables, the rows are also saved there as CSV, and a file that
// cannot be written is said in one line before the key wait.
void showFunctionTable(dialogue::Session& session, const TableSection& section, std::span<const float> parameters,
                       const TableRun& run);

}  // namespace tabkav
