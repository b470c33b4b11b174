#include "invkav/invkav_program.h"

#include "invkav/section_table.h"
#include "dialogue/handoff.h"

namespace invkav {

void runInvkav(dialogue::Session& session) {
  dialogue::startSequence(session);
  if (const SectionRecord* section = findSection(session.code)) runSection(session, *section);
  dialogue::returnToMenu(session, "1");
}

}  // namespace invkav
