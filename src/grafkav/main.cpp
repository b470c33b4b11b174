// GRAFKAV: the density plotter.
#include "grafkav/grafkav_program.h"
#include "platform/terminal_console.h"
#include "shell/program_main.h"
#include "shell/session.h"

// Runs the plotter in a session that ties a terminal console to a menu starter, and returns
// runProgram's result as the exit status.
int main() {
  platform::TerminalConsole console;
  shell::ExecMenuStarter menu;
  shell::Session session{console, menu};
  return shell::runProgram(session, grafkav::runGrafkav);
}
