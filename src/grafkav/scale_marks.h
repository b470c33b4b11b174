#pragma once

#include <string>
#include <vector>

#include "grafkav/graph_screen.h"
#include "graphics/framebuffer.h"

namespace grafkav {

// Scale marks on the base line with their labels on text row 12, and the mark and label of
// the vertical axis. The ...AndWait forms end the graph: they save its picture, wait for a
// key and return to the text screen.

// Standard marks: for k = 1, ..., 7 a stroke (80k, 145)-(80k, 155) and, from row 12, column
// 10k − 1, the abscissa under it in its label picture; the vertical-axis mark (45, 30)-(55, 30)
// and, at row 2, column 9, `value` in its label picture.
void drawStandardMarks(platform::Framebuffer& fb, float L, float U, float value);
// The texts of the standard marks' seven labels.
std::vector<std::string> standardScaleLabels(float L, float U);
void drawStandardMarksAndWait(GraphScreen& screen, float L, float U, float value);

// Integer marks −3, ..., 3 (standard normal, Student t): each stroke stands at the column of
// its abscissa and its integer, in free format, at row 12 from the column nearest to that
// column / 8. A mark whose abscissa lies outside [L, U] is left out, and so is a label that
// would not fit on the row. Where the range is so wide that the labels would run into each
// other, only −3, 0 and 3 are labelled, or only 0, while every stroke is still drawn. Then
// the vertical-axis mark (250, 30)-(280, 30) and `value` at row 2, column 30 in its label
// picture.
void drawIntegerMarks(platform::Framebuffer& fb, float L, float U, float value);
void drawIntegerMarksAndWait(GraphScreen& screen, float L, float U, float value);

// Beta (0;1) marks: the standard marks whose abscissa is at most 0.99; the mark "1" at the
// column of x = 1 when that lies on the screen (its label left out where it would run into
// the last mark's label); the vertical-axis mark at the column of
// x = 0 (or at 45 when that is left of 5); `value` at row 2, column 4.
void drawBetaMarks(platform::Framebuffer& fb, float L, float U, float value);
void drawBetaMarksAndWait(GraphScreen& screen, float L, float U, float value);

}  // namespace grafkav
