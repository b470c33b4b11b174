#pragma once

#include "grafkav/density_entry.h"
#include "graphics/framebuffer.h"

namespace grafkav {

// The legend: the graph's name at row 15, column 10; the parameter line (texts and values
// in free format) at row 16; the quantile items at row 17, the second one opening with
// three blanks. Each line ends with a line end; an entry without parameters or items
// leaves its rows empty.
void drawLegend(platform::Framebuffer& fb, const DensityEntry& entry, const Graph& g);

}  // namespace grafkav
