// KAV: the menu program of the suite.
#include <cstdio>
#include <string>

#include "command_line/command_line_answer.h"
#include "command_line/suite_programs.h"
#include "kav/suite_menu.h"
#include "system/program_start.h"
#include "terminal/terminal_console.h"
#include "dialogue/program_main.h"
#include "dialogue/session.h"
#include "dialogue/suite_handoff.h"

int main(int argc, char** argv) {
  // Arguments that get an answer here end the program before the console is made or a suite is
  // joined.
  if (const auto status = command_line::answerCommandLine(command_line::kKav, argc, argv)) return *status;
  platform::TerminalConsole console;
  const std::string handoffPath = "TRANS";
  const std::string suitePath = dialogue::joinOrStartSuite(handoffPath);
  try {
    const auto choice = kav::runSuiteMenu(console, handoffPath, suitePath);
    // The terminal is given back before another program takes over this process, and also before
    // the plain exit when nothing was chosen.
    console.releaseTerminal();
    if (!choice) return 0;
    const std::string name = kav::programName(choice->activity);
    const std::string program = dialogue::suiteProgramPath(name, name);
    // A successful replacement does not return, so what follows is the failure path: it reports
    // the reason and ends with status 1.
    const std::string reason = platform::replaceProcess(program);
    dialogue::leaveRecordForNextSuite(suitePath, handoffPath);
    std::fprintf(stderr, "Error: no se pudo iniciar el programa %s: %s\n", program.c_str(), reason.c_str());
    return 1;
  } catch (const dialogue::HandoffError& error) {
    return dialogue::reportFailure(console, error);
  }
}
