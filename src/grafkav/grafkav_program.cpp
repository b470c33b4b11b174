#include "grafkav/grafkav_program.h"

#include <cstdlib>
#include <string>

#include "catalogue/distributions.h"
#include "grafkav/density_catalogue.h"
#include "grafkav/distribution_section.h"
#include "grafkav/plotter_state.h"
#include "platform/end_of_input.h"
#include "shell/dialogue.h"
#include "shell/free_format.h"
#include "shell/handoff.h"

namespace grafkav {

namespace {

// The program ends here without a hand-off record and without starting the menu program:
// control goes back to the operating system.
void stopWithoutGraph(shell::Session& session) {
  shell::endWithoutRecord();
  platform::Console& console = session.console;
  if (console.screen().col() > 1) console.newline();
  shell::printLine(console,
                   "STOP en GRAFKAV: la distribución de código" + shell::freeFormat(session.code) + "no tiene gráfica");
  shell::printLine(console, "Hit any key to return to system");
  try {
    shell::waitKey(console);
  } catch (const platform::EndOfInput&) {
    // Nobody to press a key: end all the same.
  }
  console.releaseTerminal();
}

}  // namespace

std::string pictureFolderFromEnvironment() {
  const char* folder = std::getenv("GRAFKAV_PNG_DIR");
  return folder != nullptr ? folder : "";
}

void runGrafkav(shell::Session& session) {
  shell::startSequence(session);
  // A distribution of the suite that has no density to draw stops the plotter; a code that
  // names none goes back to the menu program.
  if (const catalogue::Distribution* d = catalogue::find(session.code); d != nullptr && !d->serves.plotter) {
    stopWithoutGraph(session);
    return;
  }
  PlotterState state = makePlotterState(pictureFolderFromEnvironment());
  if (const DensityEntry* entry = findDensityEntry(session.code)) {
    runDistributionSection(session, state, *entry);
  }
  shell::returnToMenu(session, "1");
}

}  // namespace grafkav
