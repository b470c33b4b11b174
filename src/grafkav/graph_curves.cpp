/*
 * Turns a height function into pixels by walking the steps of the range. Each form maps a step to
 * its column and abscissa, asks for the height there and converts it to a row; the forms differ in
 * joining, clipping and the steps they cover.
 */
#include "grafkav/graph_curves.h"

#include "grafkav/graph_maps.h"

namespace grafkav {

namespace {

// A height of 140 is pixel row 10, where the vertical axes begin.
constexpr float kClipHeight = 140.0f;

}  // namespace

void drawPointsCurve(platform::Framebuffer& fb, float L, float U, const HeightFunction& height) {
  for (float i = 1; i <= kCurveSteps; ++i) {
    fb.setPoint(stepColumn(i), heightRow(height(stepAbscissa(L, U, i))));
  }
}

void drawJoinedCurve(platform::Framebuffer& fb, float L, float U, int firstStep, const HeightFunction& height) {
  for (float i = static_cast<float>(firstStep); i <= kCurveSteps; ++i) {
    const float y1 = heightRow(height(stepAbscissa(L, U, i)));
    // At step 500 this evaluates the density one step beyond U.
    const float y2 = heightRow(height(stepAbscissa(L, U, i + 1)));
    fb.line(stepColumn(i), y1, stepColumn(i) + 1, y2);
  }
}

void drawClippedJoinedCurve(platform::Framebuffer& fb, float L, float U, int firstStep, bool withPoints,
                            const HeightFunction& height) {
  for (float i = static_cast<float>(firstStep); i <= kCurveSteps; ++i) {
    const float h1 = height(stepAbscissa(L, U, i));
    if (h1 > kClipHeight) continue;
    if (withPoints) fb.setPoint(stepColumn(i), heightRow(h1));
    const float h2 = height(stepAbscissa(L, U, i + 1));
    if (h2 > kClipHeight) continue;
    fb.line(stepColumn(i), heightRow(h1), stepColumn(i) + 1, heightRow(h2));
  }
}

void drawPointPass(platform::Framebuffer& fb, float L, float U, bool belowTop, const HeightFunction& height) {
  for (float i = 0; i <= kCurveSteps; ++i) {
    const float h = height(stepAbscissa(L, U, i));
    // A height of 150 would reach row 0, so only lower ones are set; the negated test also skips a
    // NaN height.
    if (belowTop && !(h < kBaseRow)) continue;
    fb.setPoint(stepColumn(i), heightRow(h));
  }
}

}  // namespace grafkav
