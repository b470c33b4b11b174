/*
 * Sets up a program's session, runs its body and turns end of input or a failed hand-off into an
 * exit. The console lives in runSuiteProgram, so it outlasts the body and any error report.
 */
#include "dialogue/program_main.h"

#include <cstdio>

#include "dialogue/handoff.h"
#include "dialogue/picture_folder.h"
#include "dialogue/suite_handoff.h"
#include "dialogue/table_file.h"
#include "terminal/end_of_input.h"
#include "terminal/terminal_console.h"

namespace dialogue {

int reportFailure(platform::Console& console, const HandoffError& error) {
  console.releaseTerminal();
  std::fprintf(stderr, "Error: %s\n", error.what());
  std::fflush(stderr);
  return 1;
}

int runProgram(Session& session, const std::function<void(Session&)>& body) {
  try {
    // Two nested blocks, because returnToMenu can itself throw HandoffError, and a handler beside
    // the inner one would not catch that.
    try {
      body(session);
      return 0;
    } catch (const platform::EndOfInput&) {
      returnToMenu(session, "1");
    }
  } catch (const HandoffError& error) {
    return reportFailure(session.console, error);
  }
}

int runSuiteProgram(const std::function<void(Session&)>& body) {
  platform::TerminalConsole console;
  ExecMenuStarter menu;
  Session session{console, menu};
  session.suiteHandoffPath = suiteHandoffPath(session.handoffPath);
  session.tableFolder = tableFolderFromEnvironment();
  session.pictureFolder = pictureFolderFromEnvironment();
  return runProgram(session, body);
}

}  // namespace dialogue
