#include "grafkav/distribution_section.h"

#include <cmath>

#include "dialogue/dialogue.h"
#include "grafkav/graph_axes.h"
#include "grafkav/graph_curves.h"
#include "grafkav/graph_legend.h"
#include "grafkav/graph_screen.h"
#include "grafkav/parameter_dialogue.h"
#include "grafkav/plot_menu.h"
#include "grafkav/scale_marks.h"

namespace grafkav {

namespace {

constexpr int kNoticeRow = 12;
// The heading above the plot menu stands four blanks in.
constexpr std::string_view kMenuIndent = "    ";

void drawAxes(platform::Framebuffer& fb, const DensityEntry& entry, const Graph& g) {
  switch (entry.look.axes) {
    case AxesForm::Standard: drawStandardAxes(fb); break;
    case AxesForm::ZeroCentred: drawZeroCentredAxes(fb, g.L, g.U); break;
    case AxesForm::Dotted: drawDottedAxis(fb); break;
    case AxesForm::Beta: drawBetaAxes(fb, g.L, g.U); break;
  }
}

// Steps 1 and 2 of the cycle: the heading on row 2, any notice left by the last graph
// below the menu's rows, then the plot menu.
void headingAndMenu(dialogue::Session& session, PlotterState& state, const DensityEntry& entry) {
  platform::Console& console = session.console;
  console.clear();
  dialogue::printLine(console);
  dialogue::printText(console, kMenuIndent);
  dialogue::printLine(console, headingOf(entry));
  if (!state.pendingNotice.empty()) {
    console.locate(kNoticeRow, 1);
    dialogue::printWrappedLine(console, state.pendingNotice);
    state.pendingNotice.clear();
  }
  showPlotMenu(session);
}

}  // namespace

bool graphHasValues(const Graph& g) {
  if (!std::isfinite(g.L) || !std::isfinite(g.U) || !std::isfinite(g.M) || !std::isfinite(g.axisValue())) {
    return false;
  }
  if (!(g.L < g.U) || !(g.M > 0.0f)) return false;
  for (int k = 0; k < g.itemCount; ++k) {
    if (!std::isfinite(g.items[static_cast<std::size_t>(k)].value)) return false;
  }
  return true;
}

void drawCurve(platform::Framebuffer& fb, const DensityEntry& entry, const Graph& g) {
  const HeightFunction height = entry.height(g);
  switch (entry.look.curve) {
    case CurveForm::Points: drawPointsCurve(fb, g.L, g.U, height); break;
    case CurveForm::Joined: drawJoinedCurve(fb, g.L, g.U, entry.look.firstStep, height); break;
    case CurveForm::ClippedJoined: drawClippedJoinedCurve(fb, g.L, g.U, entry.look.firstStep, false, height); break;
    case CurveForm::ClippedJoinedWithPoints: drawClippedJoinedCurve(fb, g.L, g.U, entry.look.firstStep, true, height); break;
  }
  if (entry.look.pointPass != PointPass::None) {
    drawPointPass(fb, g.L, g.U, entry.look.pointPass == PointPass::BelowTop, height);
  }
}

std::string missingValuesLine(const Graph& g) {
  // A range end without a value comes from a fractile the library cannot give for these
  // parameters (Student with 2^25 or more degrees of freedom, say); an infinite one from a
  // range wider than single precision.
  if (std::isnan(g.L) || std::isnan(g.U)) {
    return "No se puede graficar: sus fractiles no tienen valor con estos parámetros.";
  }
  if (!std::isfinite(g.L) || !std::isfinite(g.U)) {
    return "No se puede graficar: el rango sale de la simple precisión.";
  }
  if (!(g.L < g.U)) return "No se puede graficar: L y U son el mismo número en simple precisión.";
  for (int k = 0; k < g.itemCount; ++k) {
    if (!std::isfinite(g.items[static_cast<std::size_t>(k)].value)) {
      return "No se puede graficar: los fractiles de la leyenda no tienen valor con estos parámetros.";
    }
  }
  if (!graphHasValues(g)) return "No se puede graficar: la densidad no tiene valor en simple precisión.";
  return {};
}

void drawGraphAndWait(GraphScreen& screen, const DensityEntry& entry, const Graph& g) {
  enterGraphScreen(screen);
  platform::Framebuffer& fb = screen.fb();
  drawAxes(fb, entry, g);
  drawCurve(fb, entry, g);
  drawLegend(fb, entry, g);
  switch (entry.look.marks) {
    case MarksForm::Standard: drawStandardMarksAndWait(screen, g.L, g.U, g.axisValue()); break;
    case MarksForm::Integer: drawIntegerMarksAndWait(screen, g.L, g.U, g.axisValue()); break;
    case MarksForm::Beta: drawBetaMarksAndWait(screen, g.L, g.U, g.axisValue()); break;
  }
}

void runDistributionSection(dialogue::Session& session, PlotterState& state, const DensityEntry& entry) {
  platform::Console& console = session.console;
  for (;;) {
    headingAndMenu(session, state, entry);
    dialogue::printLine(console, headingOf(entry));
    dialogue::printLine(console);
    Graph g;
    g.pi = state.pi;
    if (!askParameters(console, entry, g)) continue;
    // A graph without values is not drawn: the menu comes back with a line that says why.
    entry.compute(g);
    if (!graphHasValues(g)) {
      state.pendingNotice = missingValuesLine(g);
      continue;
    }
    GraphScreen screen{console, state};
    drawGraphAndWait(screen, entry, g);
  }
}

}  // namespace grafkav
