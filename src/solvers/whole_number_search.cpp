#include "solvers/whole_number_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace solvers {

namespace {

// Single steps before the search starts to stride: most searches end within them.
constexpr std::int64_t kSingleSteps = 8;

// No prediction reaches further than this many steps: beyond 2^25 steps every position lies
// outside the limits.
constexpr double kFarthestPrediction = 0x1p25;

constexpr std::int64_t kNoStep = std::numeric_limits<std::int64_t>::max();

// Evaluations the location of the crossing may take: near a start in the body of the
// distribution it takes about five; in a far tail, where the noise exceeds the distance
// of F from A on one side, no value can certify that side, and the walk evaluates its
// probes there itself.
constexpr long kMostLocatingEvaluations = 12;

// Probes on each side of a crossing that lies within the noise of A, each four times
// farther than the one before, to certify the values beyond them.
constexpr int kCertifyingProbes = 3;

enum class Side { Start, Other, NoValue };

// A step count and the value of F at its position.
struct Probe {
  std::int64_t k = 0;
  double f = 0.0;
};

// The sides of A that the walk's positions lie on, by step count, each evaluated only where
// it is not already certain. F at a position on the start's side whose distance from A
// exceeds the noise certifies every count from the start up to it, and one on the other
// side beyond the noise every count from it on: F may lie above its value at a later
// position by the noise at most. A value without a function value (NaN) ends all
// certainty. With noise 0 every position asked for is evaluated.
class Sides {
 public:
  // f0 is F at the start (step count 0), already evaluated.
  template <class Position>
  Sides(const std::function<double(float)>& F, double A, bool belowAtStart, double noise, Position position, double f0,
        long& evaluations)
      : F_(F), A_(A), belowAtStart_(belowAtStart), noise_(noise), position_(position), evaluations_(evaluations) {
    evaluated_.reserve(64);
    record(0, f0);
  }

  long evaluations() const { return evaluations_; }
  double noise() const { return noise_; }
  // Every count up to this one lies certainly on the start's side, every count from that
  // one on the other side.
  std::int64_t startUpTo() const { return certain_ ? startUpTo_ : 0; }
  std::int64_t otherFrom() const { return certain_ ? otherFrom_ : kNoStep; }

  // F at the position of k, evaluated (once).
  double value(std::int64_t k) {
    for (const Probe& p : evaluated_) {
      if (p.k == k) return p.f;
    }
    ++evaluations_;
    const double f = F_(*position_(k));
    record(k, f);
    return f;
  }

  Side sideOf(double f) const {
    if (std::isnan(f)) return Side::NoValue;
    return (A_ > f) == belowAtStart_ ? Side::Start : Side::Other;
  }

  // The side of the position of k: certain, or from its value.
  Side side(std::int64_t k) {
    if (certain_ && k <= startUpTo_) return Side::Start;
    if (certain_ && k >= otherFrom_) return Side::Other;
    return sideOf(value(k));
  }

 private:
  void record(std::int64_t k, double f) {
    evaluated_.push_back({k, f});
    if (std::isnan(f)) {
      certain_ = false;
    } else if (certain_ && noise_ > 0.0) {
      const double beyond = belowAtStart_ ? A_ - f : f - A_;  // > 0 on the start's side
      if (beyond > noise_) startUpTo_ = std::max(startUpTo_, k);
      if (-beyond > noise_) otherFrom_ = std::min(otherFrom_, k);
    }
  }

  const std::function<double(float)>& F_;
  double A_;
  bool belowAtStart_;
  double noise_;
  std::function<std::optional<float>(std::int64_t)> position_;
  long& evaluations_;
  std::vector<Probe> evaluated_;
  bool certain_ = true;
  std::int64_t startUpTo_ = 0;
  std::int64_t otherFrom_ = kNoStep;
};

// The step count, beyond `from`, at which the line through the two probes reaches A: the
// first count predicted past A. Nothing where the probes give no slope towards A.
std::optional<std::int64_t> extrapolated(const Probe& earlier, const Probe& from, double A) {
  const double slope = (from.f - earlier.f) / static_cast<double>(from.k - earlier.k);
  const double distance = (A - from.f) / slope;
  if (!(distance > 0.0)) return std::nullopt;  // no slope, a slope away from A, or NaN
  return from.k + static_cast<std::int64_t>(std::ceil(std::fmin(distance, kFarthestPrediction)));
}

// The count within (low.k, high.k), two apart at least, at which the line through the two
// probes passes A: the first count predicted past A, kept off both ends.
std::int64_t interpolated(const Probe& low, const Probe& high, double A) {
  const double fraction = (A - low.f) / (high.f - low.f);
  const double at = static_cast<double>(low.k) + fraction * static_cast<double>(high.k - low.k);
  std::int64_t k = low.k + 1;
  if (at > static_cast<double>(low.k + 1)) k = static_cast<std::int64_t>(std::ceil(at));
  if (!(at < static_cast<double>(high.k - 1))) k = high.k - 1;
  return k;
}

// The last step count whose position lies within the limits, from `inside` (within) and
// `outside` (beyond).
template <class Position>
std::int64_t lastInside(Position position, std::int64_t inside, std::int64_t outside) {
  while (outside - inside > 1) {
    const std::int64_t mid = inside + (outside - inside) / 2;
    (position(mid) ? inside : outside) = mid;
  }
  return inside;
}

// Finds where the walk passes A from the values of F, so that the positions near the
// crossing are evaluated and the others certain: from the last two values it predicts the
// first count past A by linear extrapolation and probes it (striding, with a doubling
// stride, where they give no slope towards A; after a prediction that fell short the
// probes at least double their distance); once it has passed A it narrows the bracket by
// linear interpolation, halving it wherever the last two probes have not halved it or its
// far end has no value; it gives up after kMostLocatingEvaluations.
template <class Position>
void locateCrossing(Sides& sides, double A, Position position) {
  const long bound = sides.evaluations() + kMostLocatingEvaluations;
  Probe known{0, sides.value(0)};
  std::optional<Probe> before;
  std::optional<Probe> first;
  auto probe = [&](std::int64_t k) {
    const Probe p{k, sides.value(k)};
    if (sides.sideOf(p.f) == Side::Start) {
      before = known;
      known = p;
    } else {
      first = p;
    }
  };

  std::int64_t stride = 1;
  bool fellShort = false;
  while (!first) {
    if (sides.evaluations() >= bound) return;
    std::int64_t target = known.k + 1;
    bool predicted = false;
    if (before) {
      if (const std::optional<std::int64_t> ahead = extrapolated(*before, known, A)) {
        target = *ahead;
        predicted = true;
        if (fellShort) target = std::max(target, known.k + 2 * (known.k - before->k));
      } else {
        stride *= 2;
        target = known.k + stride;
      }
    }
    if (!position(target)) {
      target = lastInside(position, known.k, target);
      if (target == known.k) return;
    }
    probe(target);
    fellShort = predicted && !first;
    if (!first && !position(known.k + 1)) return;
  }

  std::int64_t widthTwoAgo = kNoStep;
  std::int64_t widthOneAgo = kNoStep;
  while (first->k - known.k > 1 && sides.evaluations() < bound) {
    const std::int64_t width = first->k - known.k;
    const bool halve = std::isnan(first->f) || 2 * width > widthTwoAgo;
    widthTwoAgo = widthOneAgo;
    widthOneAgo = width;
    probe(halve ? known.k + width / 2 : interpolated(known, *first, A));
  }

  // Values within the noise of A certify nothing: on each side, values a few noise widths
  // (by the slope of F across the bracket) farther from the crossing do.
  const double slope = std::fabs(first->f - known.f) / static_cast<double>(first->k - known.k);
  const double reach = std::ceil(2.0 * sides.noise() / slope);
  if (!(reach >= 1.0 && reach < kFarthestPrediction)) return;
  for (std::int64_t d = static_cast<std::int64_t>(reach), i = 0; i < kCertifyingProbes; ++i, d *= 4) {
    const std::int64_t k = known.k - d;
    if (k <= sides.startUpTo() || sides.evaluations() >= bound) break;
    sides.value(k);
  }
  for (std::int64_t d = static_cast<std::int64_t>(reach), i = 0; i < kCertifyingProbes; ++i, d *= 4) {
    const std::int64_t k = first->k + d;
    if (k >= sides.otherFrom() || !position(k) || sides.evaluations() >= bound) break;
    sides.value(k);
  }
}

}  // namespace

WholeSearchResult wholeNumberSearch(const std::function<double(float)>& F, double A, numlib::Trend trend, float start,
                                    WholeSearchLimits limits, double noise) {
  WholeSearchResult result;
  if (std::isnan(start)) {
    result.start = result.value = start;
    return result;
  }
  const float s = std::fmin(std::fmax(start, limits.lowest), limits.highest);
  result.start = s;

  ++result.evaluations;
  const double f0 = F(s);
  if (std::isnan(f0)) {
    result.value = s;
    return result;
  }
  const bool belowAtStart = A > f0;
  const int direction = (trend == numlib::Trend::Rising) == belowAtStart ? 1 : -1;
  result.direction = direction;
  result.belowAtStart = belowAtStart;

  auto position = [&](std::int64_t k) { return walkPosition(s, direction, k, limits.lowest, limits.highest); };
  auto finish = [&](numlib::SearchOutcome outcome, float value, float neighbour) {
    result.outcome = outcome;
    result.value = value;
    result.neighbour = neighbour;
    return result;
  };

  Sides sides(F, A, belowAtStart, noise, position, f0, result.evaluations);
  if (noise > 0.0) locateCrossing(sides, A, position);

  // The walk: single steps, then doubling strides until A is passed, then halving of the
  // bracket down to the first value past A. Its probes ask only for sides, which are
  // evaluated where they are not certain.
  // known: a step count whose value is on the start's side; first: the smallest step count
  // known not to be, once one has been met.
  std::int64_t known = 0;
  std::int64_t first = 0;

  for (std::int64_t k = 1; k <= kSingleSteps && first == 0; ++k) {
    if (!position(k)) return finish(numlib::SearchOutcome::OutOfRange, *position(known), 0.0f);
    (sides.side(k) == Side::Start ? known : first) = k;
  }

  for (std::int64_t stride = kSingleSteps; first == 0; stride *= 2) {
    std::int64_t probe = known + stride;
    if (!position(probe)) {
      // The stride passes the limit: probe the last value within it instead.
      const std::int64_t inside = lastInside(position, known, probe);
      if (inside == known) return finish(numlib::SearchOutcome::OutOfRange, *position(known), 0.0f);
      probe = inside;
    }
    if (sides.side(probe) == Side::Start) {
      known = probe;
      if (!position(known + 1)) return finish(numlib::SearchOutcome::OutOfRange, *position(known), 0.0f);
    } else {
      first = probe;
    }
  }

  while (first - known > 1) {
    const std::int64_t mid = known + (first - known) / 2;
    (sides.side(mid) == Side::Start ? known : first) = mid;
  }

  // The first value past A is a value of F or none: its own value says which.
  const float value = *position(first);
  const float neighbour = *position(first - 1);
  if (sides.sideOf(sides.value(first)) == Side::NoValue) {
    return finish(numlib::SearchOutcome::Undefined, value, neighbour);
  }
  return finish(numlib::SearchOutcome::Found, value, neighbour);
}

}  // namespace solvers
