// GRAFKAV: the density plotter.
#include "grafkav/grafkav_program.h"
#include "terminal/terminal_console.h"
#include "dialogue/program_main.h"
#include "dialogue/session.h"
#include "dialogue/suite_handoff.h"

int main() {
  platform::TerminalConsole console;
  dialogue::ExecMenuStarter menu;
  dialogue::Session session{console, menu};
  session.suiteHandoffPath = dialogue::suiteHandoffPath(session.handoffPath);
  return dialogue::runProgram(session, grafkav::runGrafkav);
}
