#pragma once

#include <string>

#include "graphics/framebuffer.h"

namespace grafkav {

// What the plotter holds for its whole run: π, the graphics screen every graph is drawn
// on, and where the graphs are also saved as pictures.
struct PlotterState {
  // 4·arctan(1) in single precision, used by the normal densities and the Student t.
  float pi = 0.0f;
  platform::Framebuffer screen;
  // Folder the graphs are written to as graph-001.png, graph-002.png, ...; empty: none.
  std::string pictureFolder;
  // Graphs drawn so far; numbers the picture files.
  int graphsDrawn = 0;
  // A notice for the text screen after a graph (a picture that could not be written).
  std::string pendingNotice;
};

// The state at start: π computed once, the picture folder as given (empty for none).
PlotterState makePlotterState(std::string pictureFolder);

}  // namespace grafkav
