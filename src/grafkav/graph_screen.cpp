/*
 * Brackets the drawing of one graph: enterGraphScreen readies the framebuffer held in the plotter
 * state, the caller draws on it, and finishGraphAndWait closes the graph.
 */
#include "grafkav/graph_screen.h"

#include "grafkav/graph_picture_file.h"
#include "dialogue/dialogue.h"

namespace grafkav {

namespace {

constexpr int kDrawColour = 4;
constexpr int kGraphBackground = 15;
constexpr int kTextForeground = 7;
constexpr int kTextBackground = 1;

}  // namespace

void enterGraphScreen(GraphScreen& screen) {
  platform::Framebuffer& fb = screen.fb();
  fb.clear();
  fb.setDrawColour(kDrawColour);
  fb.setBackgroundColour(kGraphBackground);
  screen.console.enterGraphics(fb);
}

void finishGraphAndWait(GraphScreen& screen) {
  // Counted before saving, so the first graph asks for number 1 at least, not 0.
  ++screen.state.graphsDrawn;
  if (!screen.state.pictureFolder.empty()) {
    screen.state.pendingNotice = saveGraphPicture(screen.fb(), screen.state.pictureFolder, screen.state.graphsDrawn);
  }
  dialogue::waitKey(screen.console);
  screen.console.leaveGraphics();
  screen.console.setColours(kTextForeground, kTextBackground);
}

}  // namespace grafkav
