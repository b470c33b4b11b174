#pragma once

#include <string>

#include "grafkav/density_entry.h"
#include "graphics/framebuffer.h"

namespace grafkav {

// The legend: the graph's name at row 15, column 10; the parameter line (texts and values
// in free format) at row 16; the quantile items at row 17, the second one opening with
// three blanks. Each line ends with a line end; an entry without parameters or items
// leaves its rows empty.
void drawLegend(platform::Framebuffer& fb, const DensityEntry& entry, const Graph& g);

// v in free format rounded to `digits` significant digits (at most 7, and fewer where the
// single those digits round to would show others): " 138.6 " for 138.637 and 4 digits.
std::string freeFormatWithDigits(double v, int digits);

// The significant digits the free format of v shows: 3 for 2.58, 4 for 138.7.
int freeFormatDigitsOf(float v);

}  // namespace grafkav
