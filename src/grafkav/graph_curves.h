#pragma once

#include <functional>

#include "graphics/framebuffer.h"

namespace grafkav {

// Height in pixels above the base line of the curve at abscissa x.
using HeightFunction = std::function<float(float x)>;

// The forms a curve is drawn in over the steps i of the range [L, U] (step i at column
// 50 + i, abscissa X(i) = (U − L)·i/500 + L, height H at row 150 − H).

// Points form: for i = 1, ..., 500 the point (P(i), Y(X(i))).
void drawPointsCurve(platform::Framebuffer& fb, float L, float U, const HeightFunction& height);

// Joined form: for i = firstStep, ..., 500 a line from (P(i), Y(X(i))) to
// (P(i) + 1, Y(X(i + 1))), both ends computed afresh; the last line ends at column 551.
void drawJoinedCurve(platform::Framebuffer& fb, float L, float U, int firstStep, const HeightFunction& height);

// Clipped joined form: as the joined form, but a step whose first height H1 or second
// height H2 is above 140 pixels draws nothing (140 itself is drawn). With withPoints the
// point (P(i), Y1) is set as soon as H1 has passed its test, before H2 is computed.
void drawClippedJoinedCurve(platform::Framebuffer& fb, float L, float U, int firstStep, bool withPoints,
                            const HeightFunction& height);

// A second pass of single points for i = 0, ..., 500 at (P(i), 150 − H); with belowTop only
// where H < 150.
void drawPointPass(platform::Framebuffer& fb, float L, float U, bool belowTop, const HeightFunction& height);

}  // namespace grafkav
