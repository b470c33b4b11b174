/*
 * Builds the plotter's starting state, moving the folder name in and leaving the other members at
 * their defaults.
 */
#include "grafkav/plotter_state.h"

#include <cmath>
#include <utility>

namespace grafkav {

PlotterState makePlotterState(std::string pictureFolder) {
  PlotterState state;
  state.pi = 4.0f * std::atan(1.0f);
  state.pictureFolder = std::move(pictureFolder);
  return state;
}

}  // namespace grafkav
