#pragma once

// The maps between values and pixels of the graph frame. The curve runs over the 500
// columns right of column 50 (step i at column 50 + i, abscissa L at step 0 and U at step
// 500); the base line is pixel row 150 and a height H in pixels stands 150 − H. All
// results are single precision, as the frame's coordinates are.

namespace grafkav {

inline constexpr int kCurveSteps = 500;
inline constexpr float kBaseRow = 150.0f;
inline constexpr float kPeakHeight = 120.0f;

// Pixel column of step i: 50 + i.
float stepColumn(float i);

// Abscissa of step i: (U − L)·i/500 + L.
float stepAbscissa(float L, float U, float i);

// Pixel row of a height above the base line: 150 − H.
float heightRow(float H);

// Height of a density value f for the peak density M: 120·f/M.
float heightOf(double f, float M);

// Pixel column of an abscissa: 500·(x − L)/(U − L) + 50.
float abscissaColumn(float L, float U, float x);

// Pixel column of x = 0, worked out as 50 − 500·L/(U − L).
float zeroColumn(float L, float U);

// Abscissa shown at a pixel column (scale labels): (p − 50)·(U − L)/500 + L.
float columnAbscissa(float L, float U, float p);

}  // namespace grafkav
