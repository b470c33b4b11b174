#pragma once

#include "graphics/framebuffer.h"

namespace grafkav {

// The axes of a graph, drawn in the drawing colour. Each entry uses one of them.

// Vertical axis (50, 10)-(50, 150), horizontal axis (50, 150)-(600, 150).
void drawStandardAxes(platform::Framebuffer& fb);

// Vertical axis at the column of x = 0, from row 10 to 150; horizontal axis (40, 150)-(600, 150).
void drawZeroCentredAxes(platform::Framebuffer& fb, float L, float U);

// A dotted vertical axis, 36 points (50, 10), (50, 12), ..., (50, 80); the horizontal axis
// (50, 150)-(600, 150).
void drawDottedAxis(platform::Framebuffer& fb);

// Axes of the beta (0;1) graph: when x = 1 falls on the screen (its column is at most
// 640), dotted verticals at the columns of x = 0 and x = 1 from row 10 to 80, otherwise
// neither; then the horizontal axis (50, 150)-(600, 150). No vertical axis at column 50.
void drawBetaAxes(platform::Framebuffer& fb, float L, float U);

// Pixel column of x = 1 in the range [L, U].
float oneColumn(float L, float U);

}  // namespace grafkav
