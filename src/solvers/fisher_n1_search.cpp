#include "solvers/fisher_n1_search.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "numlib/snedecor_cdf.h"
#include "solvers/degrees_of_freedom_search.h"
#include "solvers/float_root.h"
#include "solvers/true_cdfs.h"
#include "solvers/turning_points.h"

namespace solvers {

namespace {

constexpr float kStart = 0.01f;
constexpr float kCoarseStep = 20.0f;
// The walk's steps of 20 within the range: as many as the walk of the first step alone
// could take within its bound of evaluations.
constexpr std::size_t kCoarseSteps = kDegreesOfFreedomEvaluationBound - 1;
// Evaluations one walk may take inside its step of 20: it halves the step about 15 times
// and moves at most once between halvings; going on below the tolerance it takes about two
// evaluations for each bit of the position.
constexpr long kWalkBound = 400;

// The positions the walk reaches in steps of 20 from the start, each sum formed in single
// precision from the one before.
std::vector<float> coarsePositions() {
  std::vector<float> g(kCoarseSteps + 1);
  g[0] = kStart;
  for (std::size_t k = 1; k < g.size(); ++k) g[k] = g[k - 1] + kCoarseStep;
  return g;
}

bool sameSign(double a, double b) { return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0); }
bool oppositeSigns(double a, double b) { return (a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0); }

// A stretch of the range on which F is monotone, with the differences A − F at its ends.
struct Piece {
  float lo;
  float hi;
  double dLo;
  double dHi;
};

// True when A − F changes sign (an exact zero counts) on the part of [u, v] that lies in
// the piece: the piece's root lies in [u, v].
bool holdsRoot(const Piece& p, float u, double du, float v, double dv) {
  float a = u;
  double da = du;
  if (a < p.lo) {
    a = p.lo;
    da = p.dLo;
  }
  float b = v;
  double db = dv;
  if (b > p.hi) {
    b = p.hi;
    db = p.dHi;
  }
  return a <= b && !sameSign(da, db);
}

struct Walker {
  const std::function<double(float)>& F;
  float A;
  long& evaluations;
  // The walks of one search together make at most this many evaluations: a function with
  // more roots than a distribution function of N1 can have is given up.
  long budget = kDegreesOfFreedomEvaluationBound;

  // A − F at u; NaN once the budget is spent.
  double difference(float u) {
    if (budget-- <= 0) return std::numeric_limits<double>::quiet_NaN();
    ++evaluations;
    return static_cast<double>(A) - F(u);
  }

  // The index k of the step of 20, [g[k], g[k + 1]], that holds the piece's root. F is
  // monotone on the piece: the positions of the steps inside it keep the sign of A − F at
  // the piece's lower end up to the root and lose it beyond, so the last one that keeps it
  // is found by halving.
  std::optional<std::size_t> stepHoldingRoot(const std::vector<float>& g, const Piece& p) {
    const auto first = std::lower_bound(g.begin(), g.end(), p.lo);
    if (p.dLo == 0.0) {
      // The root is the lower end itself: the step that reaches it holds it.
      const std::size_t k = static_cast<std::size_t>(first - g.begin());
      return k == 0 ? 0 : k - 1;
    }
    // before: a position known to keep the sign (or the piece's own lower end, one below
    // the first position in the piece); after: one known to have lost it.
    long before = static_cast<long>(first - g.begin()) - 1;
    long after = static_cast<long>(std::upper_bound(g.begin(), g.end(), p.hi) - g.begin());
    while (after - before > 1) {
      const long mid = before + (after - before) / 2;
      const double d = difference(g[static_cast<std::size_t>(mid)]);
      if (std::isnan(d)) return std::nullopt;
      if (sameSign(d, p.dLo)) {
        before = mid;
      } else {
        after = mid;
      }
    }
    if (before < 0) return std::nullopt;  // the piece starts below the walk's first position
    return static_cast<std::size_t>(before);
  }

  // The walk from u with the step 20, as the search runs it once it has reached u: a step
  // that holds the piece's root is halved, any other is taken, while the step is at least
  // the tolerance; its answer, the last position below the root, lies less than 0.002 below
  // it. The walk goes on halving to the spacing of floats, and the root is narrowed to two
  // neighbouring floats with the true function `exact` from there (narrowMonotoneRoot,
  // within the piece).
  std::optional<FloatRoot> walkFrom(float u, const Piece& p, const std::function<double(float)>& exact) {
    float s = kCoarseStep;
    double du = difference(u);
    if (std::isnan(du)) return std::nullopt;
    const long bound = evaluations + kWalkBound;
    bool failed = false;
    // One step of the walk; false when it cannot move any more.
    auto advance = [&] {
      const float v = u + s;
      if (v == u) return false;
      const double dv = difference(v);
      if (std::isnan(dv) || evaluations > bound) {
        failed = true;
        return false;
      }
      if (holdsRoot(p, u, du, v, dv)) {
        s = s / 2.0f;
      } else {
        u = v;
        du = dv;
      }
      return true;
    };
    // Below the tolerance the walk halves on to the spacing of floats.
    while (!failed && advance()) {
    }
    if (failed) return std::nullopt;
    // F rises through A on the piece where A − F is positive at its lower end.
    auto counted = [&](float v) {
      ++evaluations;
      return exact(v);
    };
    return narrowMonotoneRoot(counted, A, u, 4.0f * floatSpacing(u), p.dLo > 0.0 || p.dHi < 0.0,
                              kCheckLineContradiction, p.lo, p.hi);
  }
};

// The true F(y/N1,α·N1), N2 formed in double: the function the roots are narrowed with.
double trueFisherCdf(float y, float N1, float alpha) { return trueSnedecorCdf(y, N1, static_cast<double>(alpha) * N1); }

}  // namespace

double fisherCdf(float y, float N1, float alpha) { return numlib::snedecorCdf(y, N1, alpha * N1); }

float fisherN1RangeStart() { return kStart; }

float fisherN1RangeEnd() { return coarsePositions().back(); }

FisherN1Result findEveryN1(const std::function<double(float)>& F, float A, double limit) {
  return findEveryN1(F, F, A, limit);
}

FisherN1Result findEveryN1(const std::function<double(float)>& F, const std::function<double(float)>& exact, float A,
                           double limit) {
  FisherN1Result out;
  const std::vector<float> g = coarsePositions();
  const float last = g.back();

  const TurningPointScan scan = findTurningPoints(F, kStart, last);
  out.evaluations += scan.evaluations;
  if (scan.undefined) return out;

  Walker walker{F, A, out.evaluations};
  // The ends of the pieces: the range's ends and the turning points between them.
  std::vector<float> at = {kStart};
  std::vector<double> d = {walker.difference(kStart)};
  for (const TurningPoint& t : scan.points) {
    at.push_back(t.at);
    d.push_back(static_cast<double>(A) - t.value);
  }
  at.push_back(last);
  d.push_back(walker.difference(last));

  for (std::size_t j = 0; j + 1 < at.size(); ++j) {
    if (sameSign(d[j], d[j + 1])) continue;
    const Piece piece{at[j], at[j + 1], d[j], d[j + 1]};
    const std::optional<std::size_t> k = walker.stepHoldingRoot(g, piece);
    const std::optional<FloatRoot> root = k ? walker.walkFrom(g[*k], piece, exact) : std::nullopt;
    if (!root) {
      out.roots.clear();
      return out;
    }
    // A root at a turning point ends two pieces: it is one solution.
    if (out.roots.empty() || out.roots.back().answer() != root->answer()) out.roots.push_back(*root);
  }

  // F at the end of the range and its limit on both sides of A: a root lies beyond.
  out.rootBeyondRange = oppositeSigns(d.back(), static_cast<double>(A) - limit);
  out.walk.start = kStart;
  out.walk.end = last;
  if (!out.roots.empty()) {
    out.outcome = numlib::SearchOutcome::Found;
  } else if (out.rootBeyondRange) {
    out.outcome = numlib::SearchOutcome::OutOfRange;
  } else {
    // No root in the range: A − F keeps the sign it has at the start all the way.
    out.outcome = numlib::SearchOutcome::NoCrossing;
    out.walk.stayedAbove = d.front() < 0;
  }
  return out;
}

FisherN1Result searchFisherN1(float A, float y, float alpha) {
  if (y == 1.0f && alpha == 1.0f) {
    // Both degrees of freedom equal: F(1/N1,N1) is .5 for every N1, by symmetry.
    FisherN1Result out;
    out.outcome = numlib::SearchOutcome::Constant;
    out.levelIsConstant = A == 0.5f;
    return out;
  }
  // As N1 grows both degrees of freedom grow and the distribution closes in on 1.
  const double limit = y > 1.0f ? 1.0 : (y < 1.0f ? 0.0 : 0.5);
  auto exact = [y, alpha](float N1) { return trueFisherCdf(y, N1, alpha); };
  FisherN1Result r = findEveryN1([y, alpha](float N1) { return fisherCdf(y, N1, alpha); }, exact, A, limit);
  // Where the specified function has no value (a denominator beyond its shapes), the walk
  // runs on the true one.
  if (r.outcome == numlib::SearchOutcome::Undefined) {
    const long before = r.evaluations;
    r = findEveryN1(exact, exact, A, limit);
    r.evaluations += before;
  }
  return r;
}

}  // namespace solvers
