#include "probkav/text_picture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dialogue/significant_text.h"
#include "system/utf8.h"

namespace probkav {

namespace {

constexpr int kTitleRow = 1;
constexpr int kProbabilityRow = 2;
constexpr int kPlotTop = 3;
constexpr int kPlotBottom = 14;
constexpr int kAxisRow = 15;
constexpr int kTickRow = 16;
constexpr int kLabelRow = 17;
constexpr int kFirstColumn = 9;  // columns 1 to 8 hold the density's values
constexpr int kLastColumn = 80;
constexpr int kMostTicks = 7;
constexpr char32_t kEighths[] = {U' ', U'▁', U'▂', U'▃', U'▄', U'▅', U'▆', U'▇', U'█'};

// The variable at the middle of a column.
double columnValue(const GraphScene& s, int column) {
  const PlotRange padded = paddedRange(s);
  return padded.lower +
         (column - kFirstColumn + 0.5) / (kLastColumn - kFirstColumn + 1) * (padded.upper - padded.lower);
}

// The height at x of a curve (between its samples) or of bars (the bar of the whole value
// nearest x, none where there is no bar; in an envelope the sample nearest to it).
double heightAt(const std::vector<CurvePoint>& curve, bool bars, bool envelope, double x) {
  if (curve.empty()) return 0.0;
  if (bars) {
    const double r = std::round(x);
    const auto nearest = std::min_element(curve.begin(), curve.end(), [&](const CurvePoint& p, const CurvePoint& q) {
      return std::fabs(p.x - r) < std::fabs(q.x - r);
    });
    if (!envelope && nearest->x != r) return 0.0;
    return nearest->y;
  }
  const auto next = std::lower_bound(curve.begin(), curve.end(), x, [](const CurvePoint& p, double v) { return p.x < v; });
  if (next == curve.begin()) return next->y;
  if (next == curve.end()) return curve.back().y;
  const auto prev = next - 1;
  if (!std::isfinite(prev->y) || !std::isfinite(next->y)) return HUGE_VAL;
  return prev->y + (x - prev->x) / (next->x - prev->x) * (next->y - prev->y);
}

}  // namespace

void putText(platform::Console& console, int row, int column, const std::string& text) {
  std::u32string chars = platform::decodeUtf8(text);
  const int room = kLastColumn - column + 1;
  if (room <= 0) return;
  if (static_cast<int>(chars.size()) > room) chars.resize(static_cast<std::size_t>(room));
  console.locate(row, column);
  console.print(platform::encodeUtf8(chars));
}

int textColumn(const GraphScene& s, double x) {
  const PlotRange padded = paddedRange(s);
  const double t = (x - padded.lower) / (padded.upper - padded.lower);
  const int column = kFirstColumn + static_cast<int>(std::floor(t * (kLastColumn - kFirstColumn + 1)));
  return std::clamp(column, kFirstColumn, kLastColumn);
}

void drawTextPicture(platform::Console& console, const GraphScene& s) {
  console.setColours(kTextForeground, kTextBackground);
  for (int row = kTitleRow; row <= kLabelRow; ++row) {
    console.locate(row, 1);
    console.print(std::string(kLastColumn, ' '));
  }
  putText(console, kTitleRow, 1, s.title);
  console.setColours(kTextShade, kTextBackground);
  putText(console, kProbabilityRow, 1, s.probabilityText);
  // The columns: eighth blocks from the bottom row up.
  const int rows = kPlotBottom - kPlotTop + 1;
  for (int column = kFirstColumn; column <= kLastColumn; ++column) {
    const double x = columnValue(s, column);
    const double y = std::min(heightAt(s.curve, s.discrete, s.envelope, x), s.top);
    const int eighths = static_cast<int>(std::lround(std::max(0.0, y) / s.top * rows * 8));
    const bool shaded = inRegion(s.question, s.discrete ? std::round(x) : x, s.discrete);
    const int colour = shaded ? kTextShade : kTextCurve;
    console.setColours(colour, kTextBackground);
    for (int k = 0; k < rows; ++k) {
      const int filled = std::clamp(eighths - 8 * k, 0, 8);
      if (filled == 0) break;
      console.locate(kPlotBottom - k, column);
      std::string cell;
      platform::appendUtf8(cell, kEighths[filled]);
      console.print(cell);
    }
    // The approximation laid over it: a dot in the row of its height, on the column's colour
    // where the column reaches that row; none below half a row, where it would hide the
    // column's foot.
    if (s.overlay) {
      const double o = heightAt(s.overlay->points, s.overlay->bars, false, x);
      const double level = std::min(o, s.top) / s.top * rows;
      if (std::isfinite(o) && level >= 0.5) {
        const int k = std::clamp(static_cast<int>(std::floor(level)), 0, rows - 1);
        console.setColours(kTextApproximation, eighths > 8 * k ? colour : kTextBackground);
        console.locate(kPlotBottom - k, column);
        console.print("•");
      }
    }
  }
  // The density's scale at the top and the bottom of the plot.
  console.setColours(kTextForeground, kTextBackground);
  // The density's name and its height at the top edge.
  putText(console, kPlotTop, 1, s.discrete ? "P(" + s.variable + ")" : s.densityLabel);
  putText(console, kPlotTop + 1, 1, dialogue::significantText(s.top, 2));
  putText(console, kPlotBottom, 1, "0");
  // The axis with its ticks, the bounds marked, and the tick values.
  console.locate(kAxisRow, kFirstColumn);
  console.print(std::string("└") + [] {
    std::string line;
    for (int c = kFirstColumn + 1; c <= kLastColumn; ++c) line += "─";
    return line;
  }());
  const std::vector<double> ticks = tickValues(s.range.lower, s.range.upper, kMostTicks);
  const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 1.0;
  int freeFrom = 1;
  for (const double t : ticks) {
    const int column = textColumn(s, t);
    putText(console, kAxisRow, column, "┴");
    const std::string text = tickText(t, step);
    const int start = std::max(freeFrom, column - static_cast<int>(platform::utf8Length(text)) / 2);
    if (start + static_cast<int>(platform::utf8Length(text)) - 1 > kLastColumn) continue;
    putText(console, kTickRow, start, text);
    freeFrom = start + static_cast<int>(platform::utf8Length(text)) + 1;
  }
  console.setColours(kTextBound, kTextBackground);
  const Question& q = s.question;
  putText(console, kAxisRow, textColumn(s, q.a), "▲");
  std::string labels = s.variable + " = " + variableValueText(q.a);
  if (q.twoBounds()) {
    putText(console, kAxisRow, textColumn(s, q.b), "▲");
    labels = "a = " + variableValueText(q.a) + "   b = " + variableValueText(q.b);
  }
  if (s.cutAtLower || s.cutAtUpper) labels += "   (f → ∞: la curva se corta arriba)";
  putText(console, kLabelRow, kFirstColumn, "▲ " + labels);
  if (s.overlay) {
    console.setColours(kTextApproximation, kTextBackground);
    const std::string legend = "• aproximación";
    putText(console, kLabelRow, kLastColumn - static_cast<int>(platform::utf8Length(legend)) + 1, legend);
  }
  console.setColours(kTextForeground, kTextBackground);
}

}  // namespace probkav
