#pragma once

#include <span>

#include "grafkav/density_entry.h"
#include "terminal/console.h"

namespace grafkav {

// Puts the values read for an entry's parameters, in the order the entry asks them, into
// the graph's values in the catalogue's order.
void placeValues(const DensityEntry& entry, std::span<const float> asked, Graph& g);

// The value of an entry's parameter in a graph.
float valueOf(const DensityEntry& entry, const PlotterParameter& parameter, const Graph& g);

// Asks for an entry's parameters in order, each checked right after it is read. Returns
// false at the first failed check (the values typed are dropped); a value the prompt asks
// again for is answered with its notice and read anew in place.
bool askParameters(platform::Console& console, const DensityEntry& entry, Graph& g);

}  // namespace grafkav
