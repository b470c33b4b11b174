// INVKAV: the inverse calculator.
#include "invkav/invkav_program.h"
#include "platform/terminal_console.h"
#include "shell/program_main.h"
#include "shell/session.h"
#include "shell/table_file.h"

// Sets up one session and runs the calculator in it; console and menu starter come first, so they
// outlive the session.
int main() {
  platform::TerminalConsole console;
  shell::ExecMenuStarter menu;
  shell::Session session{console, menu};
  session.tableFolder = shell::tableFolderFromEnvironment();
  return shell::runProgram(session, invkav::runInvkav);
}
