#include "grafkav/scale_marks.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "grafkav/graph_axes.h"
#include "grafkav/graph_maps.h"
#include "grafkav/label_picture.h"
#include "grafkav/scale_labels.h"

namespace grafkav {

namespace {

constexpr int kLabelRow = 12;
constexpr float kBetaLastLabel = 0.99f;

void drawStroke(platform::Framebuffer& fb, float column) { fb.line(column, 145, column, 155); }

// Prints a value in its label picture at the cursor and ends the line.
void printLabel(platform::Framebuffer& fb, float value) {
  fb.print(dialogue::formatPicture(chooseLabelPicture(value), value));
  fb.newline();
}

// The text column nearest to a pixel column / 8, halves to even.
int nearestTextColumn(float pixelColumn) { return static_cast<int>(std::nearbyint(pixelColumn / 8.0f)); }

// One integer mark that lies on the range.
struct IntegerMark {
  int value;
  float column;      // pixel column of the stroke
  int textColumn;    // where its label starts
  std::string text;  // the label in free format
  bool labelFits;    // the whole label lies on the row
  // Cells of the label's visible characters (the sign or leading blank and the digits).
  int firstVisible;
  int lastVisible;
};

std::vector<IntegerMark> integerMarksOnRange(float L, float U) {
  std::vector<IntegerMark> marks;
  for (int v = -3; v <= 3; ++v) {
    const float x = static_cast<float>(v);
    if (!(x >= L && x <= U)) continue;
    IntegerMark mark;
    mark.value = v;
    mark.column = abscissaColumn(L, U, x);
    mark.textColumn = nearestTextColumn(mark.column);
    mark.text = dialogue::freeFormat(x);
    const int width = static_cast<int>(mark.text.size());
    mark.labelFits = mark.textColumn >= 1 && mark.textColumn + width - 1 <= platform::Framebuffer::kTextCols;
    mark.firstVisible = mark.textColumn + (mark.text.front() == ' ' ? 1 : 0);
    mark.lastVisible = mark.textColumn + width - 2;  // the trailing blank is not seen
    marks.push_back(mark);
  }
  return marks;
}

// True when the labels chosen by `labelled` keep at least one empty cell between them.
template <class Choice>
bool labelsApart(const std::vector<IntegerMark>& marks, Choice labelled) {
  int lastUsed = -1000;
  for (const IntegerMark& mark : marks) {
    if (!mark.labelFits || !labelled(mark.value)) continue;
    if (mark.firstVisible <= lastUsed + 1) return false;
    lastUsed = mark.lastVisible;
  }
  return true;
}

// Prints the labels of marks k (1 to 7), the texts in their order, at row 12, column 10k − 1,
// each ending its line.
// Returns the text column of the last printed label's last visible character (0 for none).
int printScaleLabels(platform::Framebuffer& fb, const std::vector<int>& marks, const std::vector<std::string>& texts) {
  int lastUsed = 0;
  for (std::size_t j = 0; j < marks.size(); ++j) {
    fb.locate(kLabelRow, 10 * marks[j] - 1);
    fb.print(texts[j]);
    fb.newline();
    const std::size_t end = texts[j].find_last_not_of(' ');
    if (end != std::string::npos) lastUsed = 10 * marks[j] - 1 + static_cast<int>(end);
  }
  return lastUsed;
}

}  // namespace

std::vector<std::string> standardScaleLabels(float L, float U) {
  std::vector<double> values;
  for (int k = 1; k <= 7; ++k) values.push_back(columnAbscissa(L, U, static_cast<float>(80 * k)));
  return scaleLabelTexts(values);
}

void drawStandardMarks(platform::Framebuffer& fb, float L, float U, float value) {
  for (int k = 1; k <= 7; ++k) drawStroke(fb, static_cast<float>(80 * k));
  printScaleLabels(fb, {1, 2, 3, 4, 5, 6, 7}, standardScaleLabels(L, U));
  fb.line(45, 30, 55, 30);
  fb.locate(2, 9);
  printLabel(fb, value);
}

void drawIntegerMarks(platform::Framebuffer& fb, float L, float U, float value) {
  const std::vector<IntegerMark> marks = integerMarksOnRange(L, U);
  using Choice = bool (*)(int);
  const std::array<Choice, 3> choices = {
      [](int) { return true; },
      [](int v) { return v == -3 || v == 0 || v == 3; },
      [](int v) { return v == 0; },
  };
  Choice labelled = choices.back();
  for (Choice choice : choices) {
    if (labelsApart(marks, choice)) {
      labelled = choice;
      break;
    }
  }
  for (const IntegerMark& mark : marks) {
    drawStroke(fb, mark.column);
    if (!mark.labelFits || !labelled(mark.value)) continue;
    fb.locate(kLabelRow, mark.textColumn);
    fb.print(mark.text);
    fb.newline();
  }
  fb.line(250, 30, 280, 30);
  fb.locate(2, 30);
  printLabel(fb, value);
}

void drawBetaMarks(platform::Framebuffer& fb, float L, float U, float value) {
  // The marks stop at 0.99, where the range ends as a rule; a range that lies above 0.99
  // keeps the marks up to its own end.
  const float lastLabel = U > kBetaLastLabel ? U : kBetaLastLabel;
  std::vector<int> marks;
  std::vector<double> values;
  for (int k = 1; k <= 7; ++k) {
    const float v = columnAbscissa(L, U, static_cast<float>(80 * k));
    if (v <= lastLabel) {
      drawStroke(fb, static_cast<float>(80 * k));
      marks.push_back(k);
      values.push_back(v);
    }
  }
  const int lastUsed = printScaleLabels(fb, marks, scaleLabelTexts(values));
  const float p1 = oneColumn(L, U);
  const float c = p1 / 8.0f;
  if (c <= 80.0f) {
    const int n = nearestTextColumn(p1);
    // The label " 1 " has its digit one cell right of n; in the last column it would wrap
    // to the start of the next row, and over the last mark's label (a range that ends just
    // below 1) it would garble both: there the stroke stands alone.
    if (n + 1 <= platform::Framebuffer::kTextCols && n + 1 > lastUsed + 1) {
      fb.locate(kLabelRow, n);
      fb.print(dialogue::freeFormat(1.0f));
      fb.newline();
    }
    drawStroke(fb, p1);
  }
  const float p0 = zeroColumn(L, U);
  if (p0 >= 5.0f) {
    fb.line(p0 - 5, 30, p0 + 15, 30);
  } else {
    fb.line(45, 30, 65, 30);
  }
  fb.locate(2, 4);
  printLabel(fb, value);
}

void drawStandardMarksAndWait(GraphScreen& screen, float L, float U, float value) {
  drawStandardMarks(screen.fb(), L, U, value);
  finishGraphAndWait(screen);
}

void drawIntegerMarksAndWait(GraphScreen& screen, float L, float U, float value) {
  drawIntegerMarks(screen.fb(), L, U, value);
  finishGraphAndWait(screen);
}

void drawBetaMarksAndWait(GraphScreen& screen, float L, float U, float value) {
  drawBetaMarks(screen.fb(), L, U, value);
  finishGraphAndWait(screen);
}

}  // namespace grafkav
