// INVKAV: the inverse calculator.
#include "dialogue/program_main.h"
#include "dialogue/session.h"
#include "dialogue/table_file.h"
#include "invkav/invkav_program.h"
#include "terminal/terminal_console.h"

int main() {
  platform::TerminalConsole console;
  dialogue::ExecMenuStarter menu;
  dialogue::Session session{console, menu};
  session.tableFolder = dialogue::tableFolderFromEnvironment();
  return dialogue::runProgram(session, invkav::runInvkav);
}
