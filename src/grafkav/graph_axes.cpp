/*
 * Draws the axis variants of the graph frame; each ends with the same base line, and the variants
 * that depend on the range place their verticals through the column maps.
 */
#include "grafkav/graph_axes.h"

#include "grafkav/graph_maps.h"

namespace grafkav {

namespace {

void drawHorizontalAxis(platform::Framebuffer& fb, float from) { fb.line(from, kBaseRow, 600, kBaseRow); }

}  // namespace

void drawStandardAxes(platform::Framebuffer& fb) {
  fb.line(50, 10, 50, kBaseRow);
  drawHorizontalAxis(fb, 50);
}

void drawZeroCentredAxes(platform::Framebuffer& fb, float L, float U) {
  // The range -3 to 3 puts the vertical at column 300.
  const float p0 = zeroColumn(L, U);
  fb.line(p0, 10, p0, kBaseRow);
  drawHorizontalAxis(fb, 40);
}

void drawDottedAxis(platform::Framebuffer& fb) {
  for (int y = 10; y <= 80; y += 2) fb.setPoint(50, y);
  drawHorizontalAxis(fb, 50);
}

float oneColumn(float L, float U) {
  return static_cast<float>(500.0 * (1.0 - L) / (static_cast<double>(U) - L) + 50.0);
}

void drawBetaAxes(platform::Framebuffer& fb, float L, float U) {
  const float p1 = oneColumn(L, U);
  const float p0 = zeroColumn(L, U);
  // The column of x = 1 decides for both verticals: with L = 0 and U = 0.5 it is 1050, so neither
  // is drawn.
  if (p1 <= 640.0f) {
    for (int k = 5; k <= 40; ++k) {
      fb.setPoint(p0, 2 * k);
      fb.setPoint(p1, 2 * k);
    }
  }
  drawHorizontalAxis(fb, 50);
}

}  // namespace grafkav
