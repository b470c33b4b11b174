#pragma once

#include "grafkav/plotter_state.h"
#include "terminal/console.h"

namespace grafkav {

// The graphics screen of one graph together with the console that shows it.
struct GraphScreen {
  platform::Console& console;
  PlotterState& state;

  platform::Framebuffer& fb() { return state.screen; }
};

// Switches to the graphics screen, blanked, with drawing colour 4 on background colour 15.
void enterGraphScreen(GraphScreen& screen);

// The graph is complete: saves its picture when a folder is set, waits for one key (not
// shown, not examined), switches back to the text screen and sets colours 7 on 1.
void finishGraphAndWait(GraphScreen& screen);

}  // namespace grafkav
