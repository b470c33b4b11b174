#include "grafkav/grafkav_program.h"

#include <string>

#include "grafkav/section_table.h"
#include "platform/end_of_input.h"
#include "shell/dialogue.h"
#include "shell/dispatch.h"
#include "shell/free_format.h"
#include "shell/handoff.h"

namespace grafkav {

namespace {

// The program ends here without a hand-off record and without starting the menu program:
// control goes back to the operating system.
void stopWithoutGraph(shell::Session& session) {
  platform::Console& console = session.console;
  if (console.screen().col() > 1) console.newline();
  shell::printLine(console, "STOP en GRAFKAV: la distribución de código" + shell::freeFormat(session.code) +
                                "no tiene gráfica");
  shell::printLine(console, "Hit any key to return to system");
  try {
    shell::waitKey(console);
  } catch (const platform::EndOfInput&) {
    // Nobody to press a key: end all the same.
  }
  console.releaseTerminal();
}

}  // namespace

void runGrafkav(shell::Session& session) {
  shell::startSequence(session);
  if (hasNoGraph(session.code)) {
    stopWithoutGraph(session);
    return;
  }
  if (const shell::SectionEntry* section = shell::findSection(session.code, sectionTable())) {
    section->run(session);
  }
  shell::returnToMenu(session, "1");
}

}  // namespace grafkav
