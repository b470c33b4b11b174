/*
 * Shows the plot menu in a loop that only the choice of the graph leaves by returning; the other
 * two choices go through returnToMenu.
 */
#include "grafkav/plot_menu.h"

#include <array>
#include <string_view>

#include "dialogue/dialogue.h"
#include "dialogue/handoff.h"

namespace grafkav {

namespace {

constexpr std::array<std::string_view, 7> kMenuLines = {
    "            DIGITA LA OPCION",
    "",
    "    1 - Menú anterior",
    "",
    "    2 - Gráfica de la función de densidad f(x)",
    "",
    "    C - Cancelar",
};

}  // namespace

void showPlotMenu(dialogue::Session& session) {
  platform::Console& console = session.console;
  for (;;) {
    console.locate(4, console.screen().col());
    for (std::string_view line : kMenuLines) dialogue::printLine(console, line);
    const platform::Key key = console.readKey();
    if (platform::isLetterKey(key, 'C')) dialogue::returnToMenu(session, "0");
    switch (platform::digitValue(key)) {
      // Relies on returnToMenu not coming back: without a break, control would fall into case 2
      // and go on to the graph.
      case 1: dialogue::returnToMenu(session, "1");
      case 2: console.clear(); return;
      default: break;
    }
  }
}

}  // namespace grafkav
