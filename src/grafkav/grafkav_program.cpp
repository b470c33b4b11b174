#include "grafkav/grafkav_program.h"

#include "catalogue/distributions.h"
#include "grafkav/density_catalogue.h"
#include "grafkav/distribution_section.h"
#include "grafkav/plotter_state.h"
#include "terminal/end_of_input.h"
#include "dialogue/dialogue.h"
#include "dialogue/free_format.h"
#include "dialogue/handoff.h"

namespace grafkav {

namespace {

// The program ends here without a hand-off record and without starting the menu program:
// control goes back to the operating system.
void stopWithoutGraph(dialogue::Session& session) {
  dialogue::endWithoutRecord();
  platform::Console& console = session.console;
  if (console.screen().col() > 1) console.newline();
  dialogue::printLine(console,
                   "STOP en GRAFKAV: la distribución de código" + dialogue::freeFormat(session.code) + "no tiene gráfica");
  dialogue::printLine(console, "Hit any key to return to system");
  try {
    dialogue::waitKey(console);
  } catch (const platform::EndOfInput&) {
    // Nobody to press a key: end all the same.
  }
  console.releaseTerminal();
}

}  // namespace

void runGrafkav(dialogue::Session& session) {
  dialogue::startSequence(session);
  // A distribution of the suite that has no density to draw stops the plotter; a code that
  // names none goes back to the menu program.
  if (const catalogue::Distribution* d = catalogue::find(session.code); d != nullptr && !d->serves.plotter) {
    stopWithoutGraph(session);
    return;
  }
  PlotterState state = makePlotterState(session.pictureFolder);
  if (const DensityEntry* entry = findDensityEntry(session.code)) {
    runDistributionSection(session, state, *entry);
  }
  dialogue::returnToMenu(session, "1");
}

}  // namespace grafkav
