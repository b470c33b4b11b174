#pragma once

#include <cairo.h>

#include <string>

#include "graphics/true_colour_picture.h"
#include "probkav/graph_scene.h"

namespace probkav {

// Where the plot stands inside a picture of width x height and how the variable and the
// density map onto it: one geometry for the screen and for every file.
struct GraphGeometry {
  double width = 0.0;
  double height = 0.0;
  double left = 0.0;
  double right = 0.0;
  double top = 0.0;
  double bottom = 0.0;
  double xLower = 0.0;  // the variable at the left and right edges of the plot
  double xUpper = 1.0;
  double yTop = 1.0;    // the density at the top edge

  double pixelX(double x) const { return left + (x - xLower) / (xUpper - xLower) * (right - left); }
  double pixelY(double y) const { return bottom - y / yTop * (bottom - top); }
};

GraphGeometry graphGeometry(const GraphScene& scene, double width, double height);

// The colours of the graph (RGB, 0 to 1): the shaded region, the curve, the bars outside
// the region, the bounds, the approximation.
struct Colour {
  double r, g, b;
};
inline constexpr Colour kShadeColour{0.33, 0.62, 0.93};
inline constexpr Colour kCurveColour{0.05, 0.18, 0.45};
inline constexpr Colour kBarColour{0.72, 0.74, 0.78};
inline constexpr Colour kBoundColour{0.80, 0.10, 0.10};
inline constexpr Colour kApproximationColour{0.93, 0.45, 0.05};

// Draws the whole graph over a cairo context whose user space is width x height.
void drawGraph(cairo_t* cr, const GraphScene& scene, double width, double height);

// A cairo write function that appends what cairo writes to the std::string at `closure`.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length);

// Draws the graph on an image surface of width x height pixels: its pixels and the same
// picture as PNG bytes (the rows it covers on the screen are the caller's to set).
platform::TrueColourPicture renderGraph(const GraphScene& scene, int width, int height);

}  // namespace probkav
