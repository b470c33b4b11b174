#include "solvers/turning_points.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace solvers {

namespace {

constexpr double kGoldenFraction = 0.6180339887498949;  // (√5 − 1)/2
// The golden-section search narrows its bracket by 0.618 a step: from two grid cells
// (2·ln 2/8 in ln u) to the spacing of floats takes about 35 steps.
constexpr int kGoldenStepBound = 80;

struct Sample {
  float at;
  double value;
};

int direction(double from, double to) { return to > from ? 1 : (to < from ? -1 : 0); }

// The best position of f on [a, b] for a turn of the given kind: the smallest value for a
// minimum, the largest for a maximum. The ends are samples already taken.
TurningPoint narrowTurn(const std::function<double(float)>& f, Sample a, Sample b, bool maximum, long& evaluations) {
  auto better = [maximum](double v, double than) { return maximum ? v > than : v < than; };
  TurningPoint best{a.at, a.value};
  if (better(b.value, best.value)) best = {b.at, b.value};
  auto sample = [&](double t) {
    const float u = static_cast<float>(std::exp(t));
    ++evaluations;
    const double v = f(u);
    if (better(v, best.value)) best = {u, v};
    return Sample{u, v};
  };

  double ta = std::log(static_cast<double>(a.at));
  double tb = std::log(static_cast<double>(b.at));
  double t1 = tb - kGoldenFraction * (tb - ta);
  double t2 = ta + kGoldenFraction * (tb - ta);
  Sample s1 = sample(t1);
  Sample s2 = sample(t2);
  for (int step = 0; step < kGoldenStepBound && s1.at != s2.at; ++step) {
    // A NaN compares false and moves the bracket towards the other side.
    if (!better(s2.value, s1.value)) {
      tb = t2;
      t2 = t1;
      s2 = s1;
      t1 = tb - kGoldenFraction * (tb - ta);
      s1 = sample(t1);
    } else {
      ta = t1;
      t1 = t2;
      s1 = s2;
      t2 = ta + kGoldenFraction * (tb - ta);
      s2 = sample(t2);
    }
  }
  return best;
}

}  // namespace

TurningPointScan findTurningPoints(const std::function<double(float)>& f, float lo, float hi) {
  TurningPointScan scan;
  const double ratio = std::exp2(1.0 / kTurningScanPointsPerDoubling);
  const long cells =
      static_cast<long>(std::ceil(std::log2(static_cast<double>(hi) / lo) * kTurningScanPointsPerDoubling - 1e-9));

  // The grid from lo to hi, and one sample beyond each end where f has a value there.
  std::vector<Sample> samples;
  auto take = [&](float u, bool inside) {
    ++scan.evaluations;
    const double v = f(u);
    if (std::isnan(v)) {
      if (inside) scan.undefined = true;
      return;
    }
    samples.push_back({u, v});
  };
  take(static_cast<float>(lo / ratio), false);
  for (long j = 0; j < cells && !scan.undefined; ++j) take(static_cast<float>(lo * std::pow(ratio, j)), true);
  if (!scan.undefined) take(hi, true);
  if (!scan.undefined) take(static_cast<float>(hi * ratio), false);
  if (scan.undefined) return scan;

  // Each change of direction between samples, equal neighbours passed over, holds a turn
  // between the sample where the old direction was last seen and the one after the change.
  int lastDirection = 0;
  std::size_t lastStep = 0;
  for (std::size_t j = 0; j + 1 < samples.size(); ++j) {
    const int d = direction(samples[j].value, samples[j + 1].value);
    if (d == 0) continue;
    if (lastDirection != 0 && d != lastDirection) {
      const TurningPoint turn = narrowTurn(f, samples[lastStep], samples[j + 1], lastDirection > 0, scan.evaluations);
      if (turn.at > lo && turn.at < hi) scan.points.push_back(turn);
    }
    lastDirection = d;
    lastStep = j;
  }
  // Brackets of neighbouring turns share a grid cell: keep the points in order, once each.
  std::sort(scan.points.begin(), scan.points.end(),
            [](const TurningPoint& a, const TurningPoint& b) { return a.at < b.at; });
  scan.points.erase(std::unique(scan.points.begin(), scan.points.end(),
                                [](const TurningPoint& a, const TurningPoint& b) { return a.at == b.at; }),
                    scan.points.end());
  return scan;
}

}  // namespace solvers
