#pragma once

#include <optional>
#include <string>
#include <vector>

#include "probkav/approximation.h"
#include "probkav/chosen_distribution.h"
#include "probkav/probability_answer.h"
#include "probkav/question.h"

namespace probkav {

// The stretch of the variable a graph shows.
struct PlotRange {
  double lower = 0.0;
  double upper = 1.0;
};

// Where the mass is, with the asked bounds inside, clamped to the support: from the 0.001 to
// the 0.999 quantile, but no farther from the median than 6 interquartile ranges (so that a
// heavy tail does not squeeze the peak into a line), widened to hold every finite bound of the
// question, cut at the support's ends and taken to an end that lies within a twentieth of the
// width (for a discrete distribution, within one value). A discrete range has whole ends.
PlotRange plotRange(const ChosenDistribution& chosen, const Question& question);

// Round tick values over [lower, upper]: steps of 1, 2 or 5 times a power of ten, the smallest
// such step that gives at most `most` ticks.
std::vector<double> tickValues(double lower, double upper, int most);

// The text of a tick: as many decimals as the step needs ("0.5", "10", "1E+06").
std::string tickText(double value, double step);

// One point of the curve, or one bar of a discrete distribution.
struct CurvePoint {
  double x;
  double y;
};

// The approximation laid over the graph: its curve (a continuous one) or its bars' tops.
struct OverlayCurve {
  std::vector<CurvePoint> points;
  bool bars = false;
};

// Everything a graph shows, in the variable's units: the drawing code only maps and paints.
struct GraphScene {
  std::string title;
  std::string variable;       // "x", "r", ...
  std::string densityLabel;   // "f(x)", "P(X = r)"
  std::string probabilityText;  // "P(40 ≤ X ≤ 60) = 0.6826895"
  std::string approximationText;
  PlotRange range;
  double top = 1.0;  // the height of the plot's top edge
  bool discrete = false;
  // The bars are drawn as the envelope of their tops: more values than columns.
  bool envelope = false;
  std::vector<CurvePoint> curve;  // a continuous density at rising x; a discrete one at whole r
  // An end where the density grows without bound and was cut at `top`.
  bool cutAtLower = false;
  bool cutAtUpper = false;
  Question question;
  std::optional<OverlayCurve> overlay;
};

// The scene of a question over its range: the curve or bars, the cut, the texts. The curve
// depends only on the range, so that a moved bound changes the scene through setQuestion.
GraphScene graphScene(const ChosenDistribution& chosen, const Question& question, const Answer& answer,
                      const PlotRange& range);

// The question asked now, its probability on the graph, and the approximation laid over it.
void setQuestion(GraphScene& scene, const Question& question, const Answer& answer);
void setApproximation(GraphScene& scene, const std::optional<ApproximationAnswer>& approximation,
                      const std::string& name);

// How many points a continuous curve is sampled at, and the most bars drawn one by one.
inline constexpr int kCurveSamples = 480;
inline constexpr int kMostBars = 240;

// The stretch of the variable a picture's plot spans: the scene's range, and for bars half a
// value more on each side, so that the end bars are whole.
PlotRange paddedRange(const GraphScene& scene);

// Whether x lies in the region the question asks about (whole r for a discrete one).
bool inRegion(const Question& question, double x, bool discrete);

}  // namespace probkav
