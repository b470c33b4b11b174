#pragma once

#include <string>
#include <vector>

#include "dialogue/session.h"
#include "tabkav/table_section.h"

namespace tabkav {

// The option menu of a section: an empty line, the title, an empty line, "DIGITA LA OPCION",
// the table's option line and "C - Cancelar", as the calculator lays its menus out.
std::vector<std::string> tableMenuLines(const TableSection& section);

// The cycle of a section: its menu; key 1 runs the table's dialogue (the parameters and the
// run, each value tested against its rules, and a refused one answered with the rule it broke
// and asked for again) and shows the table, then the menu again; every other key leaves for
// the menu program with option "1".
void runTableSection(dialogue::Session& session, const TableSection& section);

}  // namespace tabkav
