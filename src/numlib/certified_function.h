#pragma once

// A distribution function as a step-halving search sees it, evaluated only where the sign
// of the difference A − F is not yet certain.
//
// The search decides everything from the signs of A − F at the positions it visits (and
// from the count of positions, which bounds its walks). Given a bound on the noise of the
// computed F, F(u) ≤ F(v) + noise for every u < v, one evaluation certifies a whole side:
//
//   F(b) < A − noise   gives F(u) < A for every u ≤ b  (the root lies above b),
//   F(c) > A + noise   gives F(u) > A for every u ≥ c  (the root lies below c).
//
// CertifiedFunction keeps the highest such b and the lowest such c found so far. Asked for
// a position at or below b it answers F(b), at or above c it answers F(c): a value of F
// whose difference from A has the sign the real F has there, so the search takes exactly
// the steps, halvings and counts of the search that evaluates every position. Anywhere
// else, between b and c, F is evaluated, and every evaluation may move b or c.
//
// On its first call (the search's start) it also locates the root: from the start it
// grows the distance, in the direction the difference shows, until a position certifies
// the other side; then it narrows [b, c], by halving while it is wider than the
// first step and then by regula falsi (the Anderson–Björck form, with geometric means
// while the bracket spans more than a factor of 8), until no float lies between them, the
// bracket is narrower than the given width, or a position lies within the noise of A,
// where its sign is no longer certain. The walk that follows
// evaluates F only at the few positions inside [b, c].
//
// The result of the search is the same, bit for bit, whenever the bound holds; a search
// with noise 0 evaluates every position.

#include <cmath>
#include <limits>

namespace numlib {

template <class F>
class CertifiedFunction {
 public:
  // `step` sets the first distance from the start, `width` the bracket width at which
  // the narrowing stops.
  CertifiedFunction(F& function, double target, double noise, float step, float width)
      : function_(function), target_(target), noise_(noise), step_(std::fabs(step)), width_(width) {}

  double operator()(float u) {
    if (!located_) {
      located_ = true;
      const double value = evaluate(u);
      locate(u);
      return value;
    }
    if (haveBelow_ && u <= below_) return belowValue_;
    if (haveAbove_ && u >= above_) return aboveValue_;
    for (const Uncertain& e : uncertain_) {
      if (e.known && e.position == u) return e.value;
    }
    return evaluate(u);
  }

  // Evaluations of F made, those of locating the root included.
  long evaluations() const { return evaluations_; }

 private:
  static constexpr int kMostProbes = 300;  // doublings span the float range; narrowing is fast
  static constexpr int kKeptUncertain = 8;

  struct Uncertain {
    bool known = false;
    float position = 0.0f;
    double value = 0.0;
  };

  double evaluate(float u) {
    ++evaluations_;
    const double value = static_cast<double>(function_(u));
    if (target_ - value > noise_) {
      if (!haveBelow_ || u > below_) {
        haveBelow_ = true;
        below_ = u;
        belowValue_ = value;
      }
    } else if (value - target_ > noise_) {
      if (!haveAbove_ || u < above_) {
        haveAbove_ = true;
        above_ = u;
        aboveValue_ = value;
      }
    } else {
      // Within the noise of A: the search may come back to this position.
      uncertain_[nextUncertain_] = {true, u, value};
      nextUncertain_ = (nextUncertain_ + 1) % kKeptUncertain;
    }
    return value;
  }

  // Grows the distance from the certified side until the other side is certified, or a
  // position is uncertain or beyond the floats. The distance grows by 2, 4, 8, ... in
  // turn, so that a root 2^k steps away is passed after about √(2k) trials.
  void bracket(float start) {
    float w = step_ > 0.0f ? step_ : std::fabs(start) * 0x1p-10f;
    if (!(w > 0.0f)) w = std::numeric_limits<float>::min();
    float growth = 2.0f;
    for (int i = 0; i < kMostProbes && haveBelow_ != haveAbove_; ++i) {
      const float from = haveBelow_ ? below_ : above_;
      const float v = haveBelow_ ? from + w : from - w;
      if (!std::isfinite(v) || v == from) return;
      const bool wasBelow = haveBelow_;
      evaluate(v);
      // An uncertain position: the root is near it, and nothing more is certain.
      if (haveBelow_ == wasBelow && (wasBelow ? below_ != v : above_ != v)) return;
      w = w * growth;
      if (growth < 0x1p64f) growth = growth * 2.0f;
    }
  }

  // The next position inside (b, c): geometric mean across a wide bracket of one sign,
  // else the regula falsi point with the ends' distances from A weighted.
  float inside(double weightBelow, double weightAbove) const {
    const double b = below_;
    const double c = above_;
    if (b > 0.0 && c > 8.0 * b) return static_cast<float>(std::sqrt(b) * std::sqrt(c));
    if (c < 0.0 && b < 8.0 * c) return static_cast<float>(-(std::sqrt(-b) * std::sqrt(-c)));
    const double dBelow = (target_ - belowValue_) * weightBelow;
    const double dAbove = (aboveValue_ - target_) * weightAbove;
    return static_cast<float>(b + (c - b) * (dBelow / (dBelow + dAbove)));
  }

  // Narrows [b, c]: by geometric means while it spans more than a factor 8, by halving
  // while it is wider than both the first step and the smaller of |b| and |c| (regula
  // falsi is slow across the flat ends of a distribution function) or where two points
  // have not halved it, and otherwise by regula falsi in the
  // Anderson–Björck form: when the same end moves twice running, the end that stayed
  // counts with the factor 1 − (new distance)/(old distance) of the moving end (½ where
  // that is not positive), which keeps the convergence fast on convex stretches.
  void narrow() {
    double weightBelow = 1.0;
    double weightAbove = 1.0;
    int lastSide = 0;
    // The width two points ago: regula falsi that has not halved it since is replaced by a
    // halving, so the narrowing is never slower than one halving in three points.
    double earlier = std::numeric_limits<double>::infinity();
    double previous = earlier;
    for (int i = 0; i < kMostProbes && haveBelow_ && haveAbove_; ++i) {
      const double width = static_cast<double>(above_) - below_;
      if (!(width > width_)) return;
      const bool wide = below_ > 0.0f ? above_ > 8.0f * below_ : above_ < 0.0f && below_ < 8.0f * above_;
      const bool halve = !wide && ((width > step_ && width > std::fmin(std::fabs(below_), std::fabs(above_))) ||
                                   width > earlier / 2.0);
      earlier = previous;
      previous = width;
      float v = halve ? below_ + (above_ - below_) / 2.0f : inside(weightBelow, weightAbove);
      // A point that rounds onto an end (or past it) becomes the float next to that end.
      if (!(v > below_)) v = std::nextafter(below_, above_);
      if (!(v < above_)) v = std::nextafter(above_, below_);
      if (!(v > below_ && v < above_)) return;
      const double oldBelow = target_ - belowValue_;
      const double oldAbove = aboveValue_ - target_;
      evaluate(v);
      const int side = below_ == v ? -1 : above_ == v ? 1 : 0;
      if (side == 0) return certifyAround(v);
      if (side == lastSide && !halve) {
        const double m = side < 0 ? 1.0 - (target_ - belowValue_) / oldBelow : 1.0 - (aboveValue_ - target_) / oldAbove;
        if (side < 0)
          weightAbove *= m > 0.0 ? m : 0.5;
        else
          weightBelow *= m > 0.0 ? m : 0.5;
      } else {
        weightBelow = 1.0;
        weightAbove = 1.0;
      }
      lastSide = side;
    }
  }

  // v lies within the noise of A, so the root is near it: positions a few noise widths
  // (by the slope of F across the bracket) to either side certify b and c close to v.
  void certifyAround(float v) {
    const double slope = (aboveValue_ - belowValue_) / (static_cast<double>(above_) - below_);
    double distance = 4.0 * noise_ / slope;
    bool needBelow = true;
    bool needAbove = true;
    for (int i = 0; i < 8 && (needBelow || needAbove); ++i, distance *= 4.0) {
      if (needBelow) {
        const float u = static_cast<float>(v - distance);
        if (!(u > below_))
          needBelow = false;
        else if (u < v && (evaluate(u), below_ == u))
          needBelow = false;
      }
      if (needAbove) {
        const float u = static_cast<float>(v + distance);
        if (!(u < above_))
          needAbove = false;
        else if (u > v && (evaluate(u), above_ == u))
          needAbove = false;
      }
    }
  }

  void locate(float start) {
    if (noise_ > 0.0 && !std::isnan(start) && (haveBelow_ || haveAbove_)) {
      bracket(start);
      narrow();
    }
  }

  F& function_;
  double target_;
  double noise_;
  float step_;
  float width_;
  bool located_ = false;
  bool haveBelow_ = false;
  bool haveAbove_ = false;
  float below_ = 0.0f;
  float above_ = 0.0f;
  double belowValue_ = 0.0;
  double aboveValue_ = 0.0;
  long evaluations_ = 0;
  Uncertain uncertain_[kKeptUncertain];
  int nextUncertain_ = 0;
};

}  // namespace numlib
