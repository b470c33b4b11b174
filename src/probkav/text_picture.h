#pragma once

#include <string>

#include "probkav/graph_scene.h"
#include "terminal/console.h"

namespace probkav {

// The rows of the screen a graph takes, as an image or as a text picture.
inline constexpr int kPictureRows = 17;

// The colours of the text picture (palette numbers): the shaded region in its own colour.
inline constexpr int kTextBackground = 1;
inline constexpr int kTextForeground = 7;
inline constexpr int kTextShade = 14;
inline constexpr int kTextCurve = 11;
inline constexpr int kTextBound = 12;
inline constexpr int kTextApproximation = 13;

// The graph as a text picture in rows 1 to kPictureRows, for a terminal that shows no images:
// the title and the probability, the density or the bars as columns of eighth blocks (the
// region shaded in its own colour), the approximation laid over it as a dot in each column at
// its height, the axis with the bounds marked, the tick values and the bounds' labels.
void drawTextPicture(platform::Console& console, const GraphScene& scene);

// The column (1 to 80) of the text picture where a value of the variable falls.
int textColumn(const GraphScene& scene, double x);

// Prints the text from the row and column given, cut at the screen's last column (80).
void putText(platform::Console& console, int row, int column, const std::string& text);

}  // namespace probkav
