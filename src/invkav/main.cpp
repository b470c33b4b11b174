// INVKAV: the inverse calculator.
#include "invkav/invkav_program.h"
#include "command_line/command_line_answer.h"
#include "command_line/suite_programs.h"
#include "terminal/terminal_console.h"
#include "dialogue/program_main.h"
#include "dialogue/session.h"
#include "dialogue/suite_handoff.h"
#include "dialogue/table_file.h"

int main(int argc, char** argv) {
  // An answered command line ends the process here with its own status, before any console or
  // session exists.
  if (const auto status = command_line::answerCommandLine(command_line::kInvkav, argc, argv)) return *status;
  platform::TerminalConsole console;
  dialogue::ExecMenuStarter menu;
  // Declared after console and menu, so it is destroyed before them.
  dialogue::Session session{console, menu};
  // The path is derived from the session's own handoffPath, so the session must exist first.
  session.suiteHandoffPath = dialogue::suiteHandoffPath(session.handoffPath);
  session.tableFolder = dialogue::tableFolderFromEnvironment();
  return dialogue::runProgram(session, invkav::runInvkav);
}
