/*
 * Looks the code up only after the start sequence has run, and returns to the menu either way.
 */
#include "invkav/invkav_program.h"

#include "invkav/section_table.h"
#include "shell/handoff.h"

namespace invkav {

void runInvkav(shell::Session& session) {
  shell::startSequence(session);
  if (const SectionRecord* section = findSection(session.code)) runSection(session, *section);
  shell::returnToMenu(session, "1");
}

}  // namespace invkav
