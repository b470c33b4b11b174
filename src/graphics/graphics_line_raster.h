#pragma once

#include <functional>

namespace platform {

// Receives the pixels of a rasterised line, each once.
using PixelSink = std::function<void(int x, int y)>;

// Which integer arithmetic the rasteriser uses. Both give the same pixels; `automatic` picks
// 128-bit arithmetic when every end lies within 2^60 of the origin and the wide integer
// otherwise. Tests force `wide` to check that the two agree.
enum class LineArithmetic { automatic, wide };

// Rasterises the straight line between (x1, y1) and (x2, y2) and hands to `plot` exactly the
// pixels of it that lie in the rectangle 0 <= x < width, 0 <= y < height.
//
// The ends are first taken to the nearest integer, halves to even. The pixels are then defined
// by the ideal line through those integer ends: along the major axis (x when |dx| >= |dy|,
// otherwise y) every integer position from one end to the other, both included, gets one
// pixel, whose minor coordinate is the ideal line's value there rounded to floor(v + 1/2).
// The arithmetic is exact, so cutting the line at the rectangle changes nothing but which
// pixels are visited: the pixels handed out are exactly the in-rectangle pixels of the
// complete line, and the work done is bounded by the rectangle's size whatever the ends.
// An end that is NaN or infinite draws nothing.
void rasteriseLine(double x1, double y1, double x2, double y2, int width, int height, const PixelSink& plot,
                   LineArithmetic arithmetic = LineArithmetic::automatic);

// A coordinate taken to the nearest integer, halves to even, as setPoint and line do.
double roundCoordinate(double value);

}  // namespace platform
