#pragma once

#include "dialogue/session.h"
#include "tabkav/table_section.h"

namespace tabkav {

// The option menu of a section: an empty line, the title, an empty line, "DIGITA LA OPCION",
// the table's option line and "C - Cancelar", as the calculator lays its menus out.
std::vector<std::string> tableMenuLines(const TableSection& section);

// The cycle of a section: its menu; key 1 runs the table's dialogue (the parameters, each
// tested as the calculator tests it and then against what the values can take, and the run)
// and shows the table, then the menu again; every other key leaves for the menu program
// with option "1". A value out of range ends the dialogue without a message.
void runTableSection(dialogue::Session& session, const TableSection& section);

}  // namespace tabkav
