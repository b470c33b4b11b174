#pragma once

#include "grafkav/density_entry.h"
#include "grafkav/graph_screen.h"
#include "grafkav/plotter_state.h"
#include "shell/session.h"

namespace grafkav {

// The cycle of one distribution: heading, plot menu, parameter dialogue, graph, a key, and
// again. It does not return: the program ends from the plot menu.
[[noreturn]] void runDistributionSection(shell::Session& session, PlotterState& state, const DensityEntry& entry);

// True when the range, the peak and every value the graph shows have a value: all finite,
// L < U and M > 0.
bool graphHasValues(const Graph& g);

// Draws the graph of an entry on the graphics screen: axes, curve, legend, then its scale
// marks, which end with the key wait and the return to the text screen.
void drawGraphAndWait(GraphScreen& screen, const DensityEntry& entry, const Graph& g);

}  // namespace grafkav
