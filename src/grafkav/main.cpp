// GRAFKAV: the density plotter.
#include "command_line/command_line_answer.h"
#include "command_line/suite_programs.h"
#include "dialogue/program_main.h"
#include "grafkav/grafkav_program.h"

int main(int argc, char** argv) {
  // A command line that gets an answer ends the run with that status; otherwise the plotter itself
  // is started.
  if (const auto status = command_line::answerCommandLine(command_line::kGrafkav, argc, argv)) return *status;
  return dialogue::runSuiteProgram(grafkav::runGrafkav);
}
