/*
 * Works out what a probability graph shows, as numbers and texts with no drawing. plotRange
 * chooses the stretch of the variable from quantiles and the question's bounds; graphScene samples
 * the distribution over it, fixes the vertical scale and ends by calling setQuestion. After that,
 * setQuestion and setApproximation can change the question or the overlay of a built scene without
 * sampling the exact curve again. The overlay is sampled over the range stored in the scene, so
 * the scene must be built first.
 */
#include "probkav/graph_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>

#include "doublelib/table_quantiles.h"

namespace probkav {

namespace {

using doublelib::Tail;

constexpr double kLowQuantile = 0.001;
// Heavy tails would squeeze the middle of the curve: a standard Cauchy has 0.001 quantiles near
// -318 and 318, but its median 0 and quartiles -1 and 1 give a reach of 12 and the range -12 to
// 12.
constexpr double kMostInterquartiles = 6.0;
constexpr double kSnapFraction = 0.05;
// The density's height next to an unbounded end is taken from the points at least this
// fraction of the width away from it.
constexpr double kCutClearance = 0.03;
// Headroom above the highest point, where the bounds' labels stand clear of the curve.
constexpr double kHeadroom = 1.2;

// Outside the support, and where the library gives no finite density, the height is 0, so the
// samples can be compared and scaled. It reads *d.entry, so the distribution must have a table
// entry.
double densityAt(const ChosenDistribution& d, double x) {
  if (x < d.support.lower || x > d.support.upper) return 0.0;
  const doublelib::Value v = doublelib::tableRow(*d.entry, d.parameters, x).density;
  return v && std::isfinite(*v) ? *v : 0.0;
}

std::vector<CurvePoint> continuousCurve(const ChosenDistribution& d, const PlotRange& r) {
  std::vector<CurvePoint> points;
  points.reserve(kCurveSamples + 1);
  for (int i = 0; i <= kCurveSamples; ++i) {
    const double x = r.lower + (r.upper - r.lower) * i / kCurveSamples;
    points.push_back({x, densityAt(d, x)});
  }
  return points;
}

// Every whole r of the range, or where there are more than kMostBars, one r at each sample
// of the envelope.
std::vector<CurvePoint> discreteCurve(const ChosenDistribution& d, const PlotRange& r, bool& envelope) {
  std::vector<CurvePoint> points;
  envelope = r.upper - r.lower + 1.0 > kMostBars;
  if (!envelope) {
    for (double x = r.lower; x <= r.upper; x += 1.0) points.push_back({x, densityAt(d, x)});
    return points;
  }
  double last = -HUGE_VAL;
  for (int i = 0; i <= kCurveSamples; ++i) {
    const double x = std::round(r.lower + (r.upper - r.lower) * i / kCurveSamples);
    if (x == last) continue;
    last = x;
    points.push_back({x, densityAt(d, x)});
  }
  return points;
}

double highestAway(const std::vector<CurvePoint>& points, const PlotRange& r, bool fromLower, bool fromUpper) {
  const double clearance = kCutClearance * (r.upper - r.lower);
  double highest = 0.0;
  for (const CurvePoint& p : points) {
    if (fromLower && p.x < r.lower + clearance) continue;
    if (fromUpper && p.x > r.upper - clearance) continue;
    highest = std::max(highest, p.y);
  }
  return highest;
}

}  // namespace

PlotRange plotRange(const ChosenDistribution& d, const Question& q) {
  const model::Support<double>& s = d.support;
  PlotRange r{.lower = 0.0, .upper = 1.0};
  const auto low = tailQuantile(d, kLowQuantile, Tail::Lower);
  const auto high = tailQuantile(d, kLowQuantile, Tail::Upper);
  const auto q1 = tailQuantile(d, 0.25, Tail::Lower);
  const auto median = tailQuantile(d, 0.5, Tail::Lower);
  const auto q3 = tailQuantile(d, 0.25, Tail::Upper);
  if (low && high) {
    r = {*low, *high};
    // Where the quartiles coincide the reach would be 0 and the range would shrink to the median,
    // so the trimming is left out.
    if (q1 && q3 && median && *q3 > *q1) {
      const double reach = kMostInterquartiles * (*q3 - *q1);
      r.lower = std::max(r.lower, *median - reach);
      r.upper = std::min(r.upper, *median + reach);
    }
  } else if (std::isfinite(s.lower) && std::isfinite(s.upper)) {
    r = {s.lower, s.upper};
  }
  // The bounds the question has: `b` only in an interval and in two tails.
  const std::array<double, 2> bounds = {q.a, q.b};
  // The bounds come in after the trimming, so a far one still widens the range; the support then
  // limits the result.
  for (const double bound : std::span(bounds).first(q.twoBounds() ? 2 : 1)) {
    if (!std::isfinite(bound)) continue;
    r.lower = std::min(r.lower, bound);
    r.upper = std::max(r.upper, bound);
  }
  r.lower = std::max(r.lower, s.lower);
  r.upper = std::min(r.upper, s.upper);
  // An end of the support near the range is taken in: within a twentieth of the width, or for
  // a discrete distribution one value away (the binomial's P(X = 0) below the 0.001 quantile
  // would be left out of its left tail's shading).
  const double snap = std::max(kSnapFraction * (r.upper - r.lower), d.discrete() ? 1.0 : 0.0);
  // For the exponential of mean 1, with the bounds inside, the range is about 0.001 to 6.908 and
  // the snap 0.345, so the lower end moves to 0.
  if (std::isfinite(s.lower) && r.lower - s.lower <= snap) r.lower = s.lower;
  if (std::isfinite(s.upper) && s.upper - r.upper <= snap) r.upper = s.upper;
  if (d.discrete()) {
    r.lower = std::floor(r.lower);
    r.upper = std::ceil(r.upper);
  }
  if (!(r.upper > r.lower)) {
    // A single point (a discrete support of one value, or bounds at one place): a unit around it.
    r = {r.lower - 1.0, r.lower + 1.0};
  }
  return r;
}

std::vector<double> tickValues(double lower, double upper, int most) {
  std::vector<double> ticks;
  const double width = upper - lower;
  if (!(width > 0.0) || !std::isfinite(width) || most < 1) return ticks;
  // The power of ten at or below the ideal step. A width of 37 with at most 10 starts at 1; steps
  // of 1 and 2 give 37 and 18.5 intervals, 5 gives 7.4, so the ticks step by 5.
  double step = std::pow(10.0, std::floor(std::log10(width / most)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (width / (step * factor) <= most) {
      step *= factor;
      break;
    }
  }
  // Each tick is k * step, so rounding errors do not add up; the tolerance keeps a last tick that
  // rounding put just past the end.
  for (double k = std::ceil(lower / step); k * step <= upper * (1 + 1e-12) + 1e-300; k += 1.0) {
    const double v = k * step;
    ticks.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    if (ticks.size() > static_cast<std::size_t>(most) + 2) break;
  }
  return ticks;
}

std::string tickText(double value, double step) {
  char text[48];
  if (value == 0.0) return "0";
  const double magnitude = std::max(std::fabs(value), step);
  if (magnitude >= 1e6 || step < 1e-4) {
    std::snprintf(text, sizeof text, "%.3G", value);
    return text;
  }
  // Enough decimals for the step: 0.05 gives 1.30 and so 2. The 1e-9 keeps a logarithm that lands
  // just above a whole number from adding a decimal.
  const int decimals = step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

PlotRange paddedRange(const GraphScene& scene) {
  // Bars are centred on whole values, so half a unit on each side makes room for the first and the
  // last.
  const double pad = scene.discrete ? 0.5 : 0.0;
  return {.lower = scene.range.lower - pad, .upper = scene.range.upper + pad};
}

bool inRegion(const Question& q, double x, bool discrete) {
  // For a continuous variable a bound itself has no probability, so `included` counts only for a
  // discrete one: with X < 3, the value 3 is outside.
  const auto below = [&](double bound, bool included) { return included || !discrete ? x <= bound : x < bound; };
  const auto above = [&](double bound, bool included) { return included || !discrete ? x >= bound : x > bound; };
  switch (q.form) {
    case Form::Left: return below(q.a, q.aIncluded);
    case Form::Right: return above(q.a, q.aIncluded);
    case Form::Interval: return above(q.a, q.aIncluded) && below(q.b, q.bIncluded);
    case Form::TwoTails: return below(q.a, q.aIncluded) || above(q.b, q.bIncluded);
    case Form::Point: return x == q.a;
  }
  return false;
}

GraphScene graphScene(const ChosenDistribution& d, const Question& question, const Answer& answer,
                      const PlotRange& range) {
  GraphScene scene;
  scene.title = distributionTitle(d);
  scene.variable = std::string(d.distribution->variable);
  scene.discrete = d.discrete();
  scene.densityLabel = scene.discrete ? "P(X = " + scene.variable + ")" : "f(" + scene.variable + ")";
  scene.range = range;
  scene.curve = scene.discrete ? discreteCurve(d, range, scene.envelope) : continuousCurve(d, range);
  scene.cutAtLower = !scene.discrete && d.support.unboundedAtLower && range.lower <= d.support.lower;
  scene.cutAtUpper = !scene.discrete && d.support.unboundedAtUpper && range.upper >= d.support.upper;
  // The samples near an unbounded end are left out, or their heights would set the scale and
  // flatten the rest. A highest value of 0.5 gives a top of 0.6.
  const double highest = highestAway(scene.curve, range, scene.cutAtLower, scene.cutAtUpper);
  scene.top = highest > 0.0 ? highest * kHeadroom : 1.0;
  // An end whose density stays below the top needs no mark.
  const auto exceedsTop = [&](bool nearLower) {
    const double clearance = kCutClearance * (range.upper - range.lower);
    for (const CurvePoint& p : scene.curve) {
      const bool near = nearLower ? p.x < range.lower + clearance : p.x > range.upper - clearance;
      if (near && (p.y > scene.top || (nearLower ? p.x <= range.lower : p.x >= range.upper))) return true;
    }
    return false;
  };
  scene.cutAtLower = scene.cutAtLower && exceedsTop(true);
  scene.cutAtUpper = scene.cutAtUpper && exceedsTop(false);
  // The unbounded end itself, where the library has no value, is drawn up to the cut.
  if (scene.cutAtLower) scene.curve.front().y = HUGE_VAL;
  if (scene.cutAtUpper) scene.curve.back().y = HUGE_VAL;
  setQuestion(scene, question, answer);
  return scene;
}

// Only the question and its text change: range, curve and scale stay, so a new bound beyond the
// range does not widen the plot.
void setQuestion(GraphScene& scene, const Question& question, const Answer& answer) {
  scene.question = question;
  const Probability& p = answer.probability;
  scene.probabilityText = questionText(question) +
                          (p.kind == Probability::Kind::BelowRange ? " " : " = ") + probabilityText(p);
}

void setApproximation(GraphScene& scene, const std::optional<ApproximationAnswer>& approximation,
                      const std::string& name) {
  if (!approximation) {
    scene.overlay.reset();
    scene.approximationText.clear();
    return;
  }
  // The points are taken over the scene's own range and the top is not raised, so the overlay
  // lines up with the exact curve and is cut where it is higher than the plot.
  OverlayCurve overlay;
  const ChosenDistribution& d = approximation->distribution;
  overlay.bars = d.discrete();
  if (overlay.bars) {
    bool envelope = false;
    overlay.points = discreteCurve(d, scene.range, envelope);
  } else {
    overlay.points = continuousCurve(d, scene.range);
  }
  scene.overlay = std::move(overlay);
  const Probability& p = approximation->probability;
  scene.approximationText = name + ": " + questionText(approximation->question) +
                            (p.kind == Probability::Kind::BelowRange ? " " : " = ") + probabilityText(p);
}

}  // namespace probkav
