/*
 * Finds the table section for the session's code, runs it if there is one, then returns to the
 * menu.
 */
#include "tables/tabkav_program.h"

#include "shell/handoff.h"
#include "tables/table_section.h"
#include "tables/table_section_loop.h"

namespace tables {

void runTabkav(shell::Session& session) {
  shell::startSequence(session);
  if (const TableSection* section = findTableSection(session.code)) runTableSection(session, *section);
  shell::returnToMenu(session, "1");
}

}  // namespace tables
