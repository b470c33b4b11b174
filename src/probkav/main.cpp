// PROBKAV: the probabilities of a distribution and their shaded graph.
#include "command_line/command_line_answer.h"
#include "command_line/suite_programs.h"
#include "dialogue/program_main.h"
#include "probkav/probkav_program.h"

int main(int argc, char** argv) {
  if (const auto status = command_line::answerCommandLine(command_line::kProbkav, argc, argv)) return *status;
  return dialogue::runSuiteProgram(probkav::runProbkav);
}
