#pragma once

// Pictures shared by the device tests: a graph-like screen and a screen that uses every
// colour, so that encoders are checked on more than one colour.
#include <cmath>

#include "graphics/framebuffer.h"

namespace graphics_test {

inline platform::Framebuffer graphLikeScreen() {
  platform::Framebuffer fb;
  fb.clear();
  fb.setDrawColour(4);
  fb.setBackgroundColour(15);
  fb.line(50, 10, 50, 150);
  fb.line(50, 150, 600, 150);
  for (int k = 1; k <= 7; ++k) {
    fb.line(80 * k, 145, 80 * k, 155);
  }
  for (int i = 0; i <= 500; ++i) {
    const double x = (i - 250) / 100.0;
    fb.setPoint(50 + i, 150 - 120 * std::exp(-x * x / 2));
  }
  fb.locate(15, 10);
  fb.print("Distribucion normal");
  fb.newline();
  fb.locate(16, 10);
  fb.print("µ =  0   σ =  1 ");
  fb.locate(17, 10);
  fb.print("X( .99 )= 2.58 ");
  return fb;
}

inline platform::Framebuffer everyColourScreen() {
  platform::Framebuffer fb;
  fb.clear();
  fb.setBackgroundColour(0);
  for (int y = 0; y < platform::Framebuffer::kHeight; ++y) {
    for (int x = 0; x < platform::Framebuffer::kWidth; ++x) {
      // A scrambled pattern that compresses badly and uses every colour.
      unsigned h = static_cast<unsigned>(x) * 2654435761u ^ static_cast<unsigned>(y) * 40503u;
      h ^= h >> 13;
      h *= 0x5bd1e995u;
      const int colour = static_cast<int>((h >> 15) % 16);
      if (colour != 0) {
        fb.setDrawColour(colour);
        fb.setPoint(x, y);
      }
    }
  }
  return fb;
}

}  // namespace graphics_test
