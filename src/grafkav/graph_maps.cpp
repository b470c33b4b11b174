/*
 * Converts between values, steps and pixels, widening to double for the range arithmetic and
 * rounding to float only in the result.
 */
#include "grafkav/graph_maps.h"

namespace grafkav {

float stepColumn(float i) { return 50.0f + i; }

float stepAbscissa(float L, float U, float i) {
  return static_cast<float>((static_cast<double>(U) - L) * i / kCurveSteps + L);
}

float heightRow(float H) { return kBaseRow - H; }

float heightOf(double f, float M) { return static_cast<float>(kPeakHeight * f / M); }

float abscissaColumn(float L, float U, float x) {
  return static_cast<float>(500.0 * (static_cast<double>(x) - L) / (static_cast<double>(U) - L) + 50.0);
}

float zeroColumn(float L, float U) { return static_cast<float>(50.0 - 500.0 * L / (static_cast<double>(U) - L)); }

float columnAbscissa(float L, float U, float p) {
  // Inverse of abscissaColumn up to rounding: for the range 0 to 10, column 300 gives 5 and 5
  // gives column 300.
  return static_cast<float>((static_cast<double>(p) - 50.0) * (static_cast<double>(U) - L) / kCurveSteps + L);
}

}  // namespace grafkav
