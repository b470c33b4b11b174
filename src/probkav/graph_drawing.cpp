/*
 * Paints a GraphScene with cairo, for the screen and for files alike. drawGraph first turns the
 * scene and the picture's size into one GraphGeometry, and the helpers map values to pixels
 * through it and take their text size from the picture's height. The painting goes from back to
 * front: grid and axes, then the mass or density clipped to the plot, the approximation over it,
 * and last the marks, bounds and texts. Colour, line width, font and dash live in the cairo
 * context, so what one helper sets stays set for the next.
 */
#include "probkav/graph_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace probkav {

namespace {

constexpr const char* kFontFace = "DejaVu Sans";
constexpr int kMostXTicks = 10;
constexpr int kMostYTicks = 6;

void setColour(cairo_t* cr, const Colour& c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void setFont(cairo_t* cr, double size, bool bold = false) {
  cairo_select_font_face(cr, kFontFace, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Measures with the font now set in the context, so setFont must come first. The advance counts
// the space around the letters too, which the width of the ink would not.
double textWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

// Text with its left end (align 0), centre (0.5) or right end (1) at x, its baseline at y.
void showText(cairo_t* cr, const std::string& text, double x, double y, double align = 0.0) {
  cairo_move_to(cr, x - align * textWidth(cr, text), y);
  cairo_show_text(cr, text.c_str());
}

// Texts and margins are multiples of this size, so the layout scales with the picture: a height of
// 450 gives about 17.3, one under 234 stays at 9 and one over 728 at 28.
double fontSize(const GraphGeometry& g) { return std::clamp(g.height / 26.0, 9.0, 28.0); }

// The density clipped to the plot: a point above the top edge is drawn on it.
double clippedY(const GraphGeometry& g, double y) { return g.pixelY(std::min(y, g.yTop)); }

// The curve's height at x, between its samples.
double curveAt(const std::vector<CurvePoint>& curve, double x) {
  if (curve.empty()) return 0.0;
  if (x <= curve.front().x) return curve.front().y;
  if (x >= curve.back().x) return curve.back().y;
  // As x lies strictly between the first and last samples here, `next` is never the first one and
  // `prev` exists.
  const auto next = std::lower_bound(curve.begin(), curve.end(), x, [](const CurvePoint& p, double v) { return p.x < v; });
  const auto prev = next - 1;
  const double t = (x - prev->x) / (next->x - prev->x);
  // An end cut at infinity would turn the interpolation into infinity or NaN; HUGE_VAL lets
  // clippedY put the point on the top edge.
  if (!std::isfinite(prev->y) || !std::isfinite(next->y)) return HUGE_VAL;
  return prev->y + t * (next->y - prev->y);
}

// The stretches [from, to] of the plot that the region covers (a continuous variable).
std::vector<std::pair<double, double>> regionStretches(const GraphScene& s) {
  const Question& q = s.question;
  const double lo = s.range.lower;
  const double hi = s.range.upper;
  std::vector<std::pair<double, double>> stretches;
  // Trims a stretch to the range and drops it if nothing is left, as when a bound lies beyond the
  // edge.
  const auto add = [&](double from, double to) {
    from = std::max(from, lo);
    to = std::min(to, hi);
    if (to > from) stretches.emplace_back(from, to);
  };
  switch (q.form) {
    case Form::Left: add(lo, q.a); break;
    case Form::Right: add(q.a, hi); break;
    case Form::Interval: add(q.a, q.b); break;
    case Form::TwoTails:
      add(lo, q.a);
      add(q.b, hi);
      break;
    case Form::Point: break;
  }
  return stretches;
}

// The outline runs from the axis up to the curve, along it and back down. The heights at `from`
// and `to` are interpolated, so the shading ends exactly at a bound that falls between two
// samples.
void fillUnderCurve(cairo_t* cr, const GraphGeometry& g, const std::vector<CurvePoint>& curve, double from, double to) {
  cairo_move_to(cr, g.pixelX(from), g.pixelY(0.0));
  cairo_line_to(cr, g.pixelX(from), clippedY(g, curveAt(curve, from)));
  for (const CurvePoint& p : curve) {
    if (p.x > from && p.x < to) cairo_line_to(cr, g.pixelX(p.x), clippedY(g, p.y));
  }
  cairo_line_to(cr, g.pixelX(to), clippedY(g, curveAt(curve, to)));
  cairo_line_to(cr, g.pixelX(to), g.pixelY(0.0));
  cairo_close_path(cr);
  cairo_fill(cr);
}

void strokeCurve(cairo_t* cr, const GraphGeometry& g, const std::vector<CurvePoint>& curve) {
  bool first = true;
  for (const CurvePoint& p : curve) {
    const double px = g.pixelX(p.x);
    const double py = clippedY(g, p.y);
    if (first) {
      cairo_move_to(cr, px, py);
      first = false;
    } else {
      cairo_line_to(cr, px, py);
    }
  }
  cairo_stroke(cr);
}

void drawContinuous(cairo_t* cr, const GraphGeometry& g, const GraphScene& s) {
  setColour(cr, kShadeColour, 0.85);
  for (const auto& [from, to] : regionStretches(s)) fillUnderCurve(cr, g, s.curve, from, to);
  setColour(cr, kCurveColour);
  cairo_set_line_width(cr, std::max(1.5, g.height / 300.0));
  strokeCurve(cr, g, s.curve);
}

void drawBars(cairo_t* cr, const GraphGeometry& g, const GraphScene& s) {
  if (s.envelope) {
    // The envelope of the bars' tops: the whole mass in grey, the region's columns shaded.
    setColour(cr, kBarColour);
    fillUnderCurve(cr, g, s.curve, s.range.lower, s.range.upper);
    setColour(cr, kShadeColour);
    // With smoothing on, neighbouring columns that share a pixel would leave faint seams between
    // them.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const CurvePoint& p : s.curve) {
      if (!inRegion(s.question, p.x, true)) continue;
      // Half the distance between samples, but at least half a value, so that neighbouring columns
      // meet. A range 4 * kCurveSamples wide has samples 4 apart and gives a half width of 2.
      const double half = std::max(0.5, (s.range.upper - s.range.lower) / (2.0 * kCurveSamples));
      cairo_rectangle(cr, g.pixelX(p.x - half), clippedY(g, p.y), g.pixelX(p.x + half) - g.pixelX(p.x - half),
                      g.pixelY(0.0) - clippedY(g, p.y));
      cairo_fill(cr);
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    setColour(cr, kCurveColour);
    cairo_set_line_width(cr, std::max(1.0, g.height / 400.0));
    strokeCurve(cr, g, s.curve);
    return;
  }
  const double halfWidth = 0.4;
  for (const CurvePoint& p : s.curve) {
    setColour(cr, inRegion(s.question, p.x, true) ? kShadeColour : kBarColour);
    const double x0 = g.pixelX(p.x - halfWidth);
    const double x1 = g.pixelX(p.x + halfWidth);
    const double y = clippedY(g, p.y);
    cairo_rectangle(cr, x0, y, std::max(1.0, x1 - x0), g.pixelY(0.0) - y);
    cairo_fill(cr);
  }
}

void drawOverlay(cairo_t* cr, const GraphGeometry& g, const OverlayCurve& overlay) {
  setColour(cr, kApproximationColour);
  cairo_set_line_width(cr, std::max(1.5, g.height / 300.0));
  if (overlay.bars) {
    // The approximating bars' tops, as short strokes with a dot.
    for (const CurvePoint& p : overlay.points) {
      const double y = clippedY(g, p.y);
      cairo_move_to(cr, g.pixelX(p.x - 0.3), y);
      cairo_line_to(cr, g.pixelX(p.x + 0.3), y);
      cairo_stroke(cr);
    }
    return;
  }
  const double dash[] = {std::max(4.0, g.height / 60.0), std::max(3.0, g.height / 100.0)};
  cairo_set_dash(cr, dash, 2, 0.0);
  strokeCurve(cr, g, overlay.points);
  cairo_set_dash(cr, nullptr, 0, 0.0);
}

void drawAxes(cairo_t* cr, const GraphGeometry& g, const GraphScene& s) {
  const double size = fontSize(g);
  setFont(cr, size * 0.8);
  // Horizontal grid and the density's ticks.
  const std::vector<double> yTicks = tickValues(0.0, g.yTop, kMostYTicks);
  const double yStep = yTicks.size() > 1 ? yTicks[1] - yTicks[0] : g.yTop;
  cairo_set_line_width(cr, 1.0);
  for (const double y : yTicks) {
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
    // Half a unit off the whole pixel, a line one unit wide fills one row of pixels instead of
    // blurring over two.
    cairo_move_to(cr, g.left, std::round(g.pixelY(y)) + 0.5);
    cairo_line_to(cr, g.right, std::round(g.pixelY(y)) + 0.5);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    showText(cr, tickText(y, yStep), g.left - size * 0.4, g.pixelY(y) + size * 0.3, 1.0);
  }
  // The variable's ticks.
  const std::vector<double> xTicks = tickValues(s.range.lower, s.range.upper, kMostXTicks);
  const double xStep = xTicks.size() > 1 ? xTicks[1] - xTicks[0] : 1.0;
  for (const double x : xTicks) {
    const double px = std::round(g.pixelX(x)) + 0.5;
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, px, g.bottom);
    cairo_line_to(cr, px, g.bottom + size * 0.35);
    cairo_stroke(cr);
    showText(cr, tickText(x, xStep), px, g.bottom + size * 1.3, 0.5);
  }
  // The axes and their titles.
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, g.left, g.top);
  cairo_line_to(cr, g.left, g.bottom);
  cairo_line_to(cr, g.right, g.bottom);
  cairo_stroke(cr);
  setFont(cr, size * 0.85, true);
  showText(cr, s.variable, (g.left + g.right) / 2.0, g.bottom + size * 2.5, 0.5);
  cairo_save(cr);
  // The current point is fixed before the rotation, so the title turns about it. Text then runs
  // upwards, which is why it starts half its width below the plot's middle.
  cairo_move_to(cr, size * 1.0, (g.top + g.bottom) / 2.0 + textWidth(cr, s.densityLabel) / 2.0);
  cairo_rotate(cr, -M_PI / 2.0);
  cairo_show_text(cr, s.densityLabel.c_str());
  cairo_restore(cr);
}

void drawBound(cairo_t* cr, const GraphGeometry& g, double x, const std::string& label, int level) {
  const double size = fontSize(g);
  // A bound outside the plot is drawn at its nearest edge, while its label still gives the true
  // value.
  const double px = g.pixelX(std::clamp(x, g.xLower, g.xUpper));
  setColour(cr, kBoundColour);
  cairo_set_line_width(cr, std::max(1.5, g.height / 350.0));
  cairo_move_to(cr, px, g.bottom);
  // The line stops just under its label's baseline: at level 0 the label sits 1.0 sizes below the
  // top and the line ends at 1.3, at level 1 they are at 2.1 and 2.4.
  cairo_line_to(cr, px, g.top + size * (1.3 + 1.1 * level));
  cairo_stroke(cr);
  setFont(cr, size * 0.8, true);
  // Past the middle the label goes to the left of its line, so that it grows inwards and does not
  // run off the plot.
  const double align = px > (g.left + g.right) / 2.0 ? 1.0 : 0.0;
  showText(cr, label, px + (align > 0 ? -size * 0.25 : size * 0.25), g.top + size * (1.0 + 1.1 * level), align);
}

void drawBounds(cairo_t* cr, const GraphGeometry& g, const GraphScene& s) {
  const Question& q = s.question;
  const std::string a = variableValueText(q.a);
  if (!q.twoBounds()) {
    drawBound(cr, g, q.a, s.variable + " = " + a, 0);
    return;
  }
  drawBound(cr, g, q.a, "a = " + a, 0);
  // The second label hangs one level lower, so the two stay legible when the bounds are close.
  drawBound(cr, g, q.b, "b = " + variableValueText(q.b), 1);
}

// The mark of a density cut at the top: an arrow up at that end and "f → ∞".
void drawCut(cairo_t* cr, const GraphGeometry& g, double x, bool lowerEnd) {
  const double size = fontSize(g);
  const double px = g.pixelX(x) + (lowerEnd ? size * 0.6 : -size * 0.6);
  setColour(cr, kCurveColour);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, px, g.top + size * 2.2);
  cairo_line_to(cr, px, g.top + size * 0.2);
  cairo_stroke(cr);
  cairo_move_to(cr, px - size * 0.3, g.top + size * 0.7);
  cairo_line_to(cr, px, g.top + size * 0.1);
  cairo_line_to(cr, px + size * 0.3, g.top + size * 0.7);
  cairo_stroke(cr);
  setFont(cr, size * 0.75);
  showText(cr, "f → ∞ (cortada)", px + (lowerEnd ? size * 0.4 : -size * 0.4), g.top + size * 2.2, lowerEnd ? 0.0 : 1.0);
}

}  // namespace

GraphGeometry graphGeometry(const GraphScene& s, double width, double height) {
  GraphGeometry g;
  g.width = width;
  g.height = height;
  // fontSize reads g.height, so the height must be stored before this.
  const double size = fontSize(g);
  g.left = std::round(size * 5.0);
  g.right = std::round(width - size * 1.5);
  // The texts above the plot have baselines at 1.2, 2.4 and 3.5 sizes, so the third one needs the
  // larger margin.
  g.top = std::round(size * (s.approximationText.empty() ? 3.2 : 4.3));
  g.bottom = std::round(height - size * 3.2);
  const PlotRange padded = paddedRange(s);
  g.xLower = padded.lower;
  g.xUpper = padded.upper;
  g.yTop = s.top;
  return g;
}

void drawGraph(cairo_t* cr, const GraphScene& s, double width, double height) {
  const GraphGeometry g = graphGeometry(s, width, height);
  const double size = fontSize(g);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_paint(cr);
  drawAxes(cr, g, s);
  cairo_save(cr);
  // The clip keeps bars and wide strokes at the edges from spilling over the axes' labels; it is
  // lifted before the marks and bounds, whose text may reach outside the plot.
  cairo_rectangle(cr, g.left, g.top, g.right - g.left, g.bottom - g.top);
  cairo_clip(cr);
  if (s.discrete) {
    drawBars(cr, g, s);
  } else {
    drawContinuous(cr, g, s);
  }
  if (s.overlay) drawOverlay(cr, g, *s.overlay);
  cairo_restore(cr);
  if (s.cutAtLower) drawCut(cr, g, s.range.lower, true);
  if (s.cutAtUpper) drawCut(cr, g, s.range.upper, false);
  drawBounds(cr, g, s);
  // The title and the probability over the plot.
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  setFont(cr, size * 0.9);
  showText(cr, s.title, g.left, size * 1.2);
  setFont(cr, size, true);
  setColour(cr, kCurveColour);
  showText(cr, s.probabilityText, g.left, size * 2.4);
  if (!s.approximationText.empty()) {
    setFont(cr, size * 0.8);
    setColour(cr, kApproximationColour);
    showText(cr, s.approximationText, g.left, size * 3.5);
  }
}

// Cairo may hand over one file in many pieces, so each call adds to the string and must not
// replace it.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

platform::TrueColourPicture renderGraph(const GraphScene& scene, int width, int height) {
  platform::TrueColourPicture picture;
  picture.width = width;
  picture.height = height;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  drawGraph(cr, scene, width, height);
  cairo_destroy(cr);
  // Drawing that cairo still holds back must reach the image before its memory is read.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // The stride counts bytes and may be more than 4 * width, so each row is found through it and
    // only then read as 32-bit pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    // The top byte of an RGB24 pixel carries no colour, and the mask leaves 0xRRGGBB.
    std::transform(row, row + width, picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width,
                   [](std::uint32_t p) { return p & 0xFFFFFFu; });
  }
  cairo_surface_write_to_png_stream(surface, appendBytes, &picture.png);
  cairo_surface_destroy(surface);
  return picture;
}

}  // namespace probkav
