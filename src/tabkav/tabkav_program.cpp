/*
 * Runs the table program once: the start sequence first, then the section that belongs to
 * session.code.
 */
#include "tabkav/tabkav_program.h"

#include "dialogue/handoff.h"
#include "tabkav/table_section.h"
#include "tabkav/table_section_loop.h"

namespace tabkav {

void runTabkav(dialogue::Session& session) {
  dialogue::startSequence(session);
  if (const TableSection* section = findTableSection(session.code)) runTableSection(session, *section);
  // Reached only when no section was found, since the loop in runTableSection has no normal exit.
  dialogue::returnToMenu(session, "1");
}

}  // namespace tabkav
