#include "invkav/invkav_program.h"

#include "invkav/section_table.h"
#include "shell/dispatch.h"
#include "shell/handoff.h"

namespace invkav {

void runInvkav(shell::Session& session) {
  shell::startSequence(session);
  if (const shell::SectionEntry* section = shell::findSection(session.code, sectionTable())) {
    section->run(session);
  }
  shell::returnToMenu(session, "1");
}

}  // namespace invkav
