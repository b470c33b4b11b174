/*
 * Runs one session of the calculator: the start sequence comes first because the section lookup
 * depends on session.code, and both outcomes end in returnToMenu.
 */
#include "invkav/invkav_program.h"

#include "dialogue/handoff.h"
#include "invkav/section_table.h"

namespace invkav {

void runInvkav(dialogue::Session& session) {
  dialogue::startSequence(session);
  if (const FoundSection found = findSection(session.code); found.section != nullptr) {
    runSection(session, *found.distribution, *found.section);
  }
  dialogue::returnToMenu(session, "1");
}

}  // namespace invkav
