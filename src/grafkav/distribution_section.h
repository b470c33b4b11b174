#pragma once

#include <string>

#include "grafkav/density_entry.h"
#include "grafkav/graph_screen.h"
#include "grafkav/plotter_state.h"
#include "dialogue/session.h"

namespace grafkav {

// The cycle of one distribution: heading, plot menu, parameter dialogue, graph, a key, and
// again. It does not return: the program ends from the plot menu.
[[noreturn]] void runDistributionSection(dialogue::Session& session, PlotterState& state, const DensityEntry& entry);

// True when the range, the peak and every value the graph shows have a value: all finite,
// L < U and M > 0.
bool graphHasValues(const Graph& g);

// The line the plot menu shows when a graph has no values (graphHasValues is false),
// saying what is missing; empty when it has them.
std::string missingValuesLine(const Graph& g);

// The curve of an entry on the graphics screen, with the entry's curve form and point
// pass (the graph draws it between its axes and its legend).
void drawCurve(platform::Framebuffer& fb, const DensityEntry& entry, const Graph& g);

// Draws the graph of an entry on the graphics screen: axes, curve, legend, then its scale
// marks, which end with the key wait and the return to the text screen.
void drawGraphAndWait(GraphScreen& screen, const DensityEntry& entry, const Graph& g);

}  // namespace grafkav
