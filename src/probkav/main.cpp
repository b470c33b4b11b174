// PROBKAV: the probabilities of a distribution and their shaded graph.
#include "dialogue/program_main.h"
#include "dialogue/session.h"
#include "probkav/probkav_program.h"
#include "terminal/terminal_console.h"

int main() {
  platform::TerminalConsole console;
  dialogue::ExecMenuStarter menu;
  dialogue::Session session{console, menu};
  return dialogue::runProgram(session, probkav::runProbkav);
}
