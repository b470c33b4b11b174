// PROBKAV: the probabilities of a distribution and their shaded graph.
#include "command_line/command_line_answer.h"
#include "command_line/suite_programs.h"
#include "dialogue/program_main.h"
#include "dialogue/session.h"
#include "dialogue/suite_handoff.h"
#include "probkav/probkav_program.h"
#include "terminal/terminal_console.h"

int main(int argc, char** argv) {
  if (const auto status = command_line::answerCommandLine(command_line::kProbkav, argc, argv)) return *status;
  platform::TerminalConsole console;
  dialogue::ExecMenuStarter menu;
  dialogue::Session session{console, menu};
  session.suiteHandoffPath = dialogue::suiteHandoffPath(session.handoffPath);
  return dialogue::runProgram(session, probkav::runProbkav);
}
