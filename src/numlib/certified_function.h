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
// Where the computation of F changes form at known positions (the barriers of
// NoiseBound), the two forms need not meet within the noise: there a side is certified
// across a barrier only by a value beyond noise and jump together.
//
// CertifiedFunction keeps the highest such b and the lowest such c found so far. Asked for
// a position at or below b it answers F(b), at or above c it answers F(c): a value of F
// whose difference from A has the sign the real F has there, so the search takes exactly
// the steps, halvings and counts of the search that evaluates every position. Anywhere
// else, between b and c, F is evaluated, and every evaluation may move b or c.
//
// On its first call (the search's start) it also locates the root: from the start it
// grows the distance, in the direction the difference shows, until a position certifies
// the other side; then it narrows [b, c] (see narrow()) until no float lies between
// them, the bracket is narrower than the given width, or a position lies within the noise
// of A, where its sign is no longer certain. The walk that follows evaluates F only at the
// few positions inside [b, c].
//
// The result of the search is the same, bit for bit, whenever the bound holds; a search
// with noise 0 evaluates every position.

#include <cmath>
#include <limits>

#include "numlib/noise_bounds.h"

namespace numlib {

template <class F>
class CertifiedFunction {
 public:
  // `step` sets the first distance from the start, `width` the bracket width at which
  // the narrowing stops.
  CertifiedFunction(F& function, double target, const NoiseBound& bound, float step, float width)
      : function_(function),
        target_(target),
        bound_(bound),
        noise_(bound.noise),
        step_(std::fabs(step)),
        width_(width) {}

  double operator()(float u) {
    if (!located_) {
      located_ = true;
      const double value = evaluate(u);
      locate(u);
      return value;
    }
    if (haveBelow_ && u <= below_ && (u <= strongBelow_ || bound_.sameSide(u, below_))) return belowValue_;
    if (haveAbove_ && u >= above_ && (u >= strongAbove_ || bound_.sameSide(u, above_))) return aboveValue_;
    for (const Uncertain& e : uncertain_) {
      if (e.known && e.position == u) return e.value;
    }
    return evaluate(u);
  }

  // Evaluations of F made, those of locating the root included.
  long evaluations() const { return evaluations_; }

  // The highest position b such that every position of [from, b] is certainly below the
  // root (answered by belowValue()), or −∞.
  float certainlyBelowUpTo(float from) const {
    float b = -std::numeric_limits<float>::infinity();
    if (from <= strongBelow_) b = strongBelow_;
    if (haveBelow_ && from <= below_ && bound_.sameSide(from, below_)) b = below_;
    return b;
  }
  double belowValue() const { return belowValue_; }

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
    // Beyond noise and jump together a value certifies its side across the barriers too.
    const double strong = bound_.noise + bound_.jump;
    if (target_ - value > strong && u > strongBelow_) strongBelow_ = u;
    if (value - target_ > strong && u < strongAbove_) strongAbove_ = u;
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

  // A probability's distance from the nearer end, on the side of the target: the tail
  // that shrinks like a power of the position in the far tails.
  double tail(double value) const { return target_ > 0.5 ? 1.0 - value : value; }

  // The point of (b, c) where the line through (ln b, ln tail(F(b))) and
  // (ln c, ln tail(F(c))) meets ln tail(A), for a bracket of positive positions spanning
  // more than a factor 2 (exact where the tail is a power of the position); the geometric
  // mean where that point is not defined.
  float logInterpolated() const {
    const double lb = std::log(static_cast<double>(below_));
    const double lc = std::log(static_cast<double>(above_));
    const double gb = std::log(tail(belowValue_));
    const double gc = std::log(tail(aboveValue_));
    const double fraction = (gb - std::log(tail(target_))) / (gb - gc);
    const double v = std::exp(lb + (lc - lb) * fraction);
    if (std::isfinite(v) && fraction > 0.0 && fraction < 1.0) return static_cast<float>(v);
    return static_cast<float>(std::sqrt(static_cast<double>(below_)) * std::sqrt(static_cast<double>(above_)));
  }

  // The regula falsi point with the ends' distances from A weighted.
  float interpolated(double weightBelow, double weightAbove) const {
    const double b = below_;
    const double c = above_;
    const double dBelow = (target_ - belowValue_) * weightBelow;
    const double dAbove = (aboveValue_ - target_) * weightAbove;
    return static_cast<float>(b + (c - b) * (dBelow / (dBelow + dAbove)));
  }

  // Narrows [b, c]. Across a bracket of positive positions spanning more than a factor 2,
  // by interpolation of the logarithms (the far tails), or by geometric means where two
  // points have not halved the span of logarithms; across a bracket of negative positions
  // spanning more than a factor 8, by geometric means; across one wider than both the
  // first step and the smaller of |b| and |c| (the flat ends of a distribution function
  // on both sides of 0), by halving; otherwise by regula falsi in the Anderson–Björck
  // form, where, when the same end moves twice running, the end that stayed counts with
  // the factor 1 − (new distance)/(old distance) of the moving end (½ where that is not
  // positive), and by halving where two points have not halved the width.
  void narrow() {
    double weightBelow = 1.0;
    double weightAbove = 1.0;
    int lastSide = 0;
    // The width (or span of logarithms) two points ago and one point ago.
    double earlier = std::numeric_limits<double>::infinity();
    double previous = earlier;
    for (int i = 0; i < kMostProbes && haveBelow_ && haveAbove_; ++i) {
      const double width = static_cast<double>(above_) - below_;
      if (!(width > width_)) return;
      const bool farTail = below_ > 0.0f && above_ > 8.0f * below_;
      const bool farNegative = above_ < 0.0f && below_ < 8.0f * above_;
      const double size = farTail ? std::log(static_cast<double>(above_) / below_) : width;
      const bool slow = size > earlier / 2.0;
      earlier = previous;
      previous = size;
      const bool regulaFalsi = !farTail && !farNegative && !slow &&
                               !(width > step_ && width > std::fmin(std::fabs(below_), std::fabs(above_)));
      float v;
      if (farTail) {
        v = slow ? static_cast<float>(std::sqrt(static_cast<double>(below_)) * std::sqrt(static_cast<double>(above_)))
                 : logInterpolated();
      } else if (farNegative) {
        v = static_cast<float>(-(std::sqrt(-static_cast<double>(below_)) * std::sqrt(-static_cast<double>(above_))));
      } else {
        v = regulaFalsi ? interpolated(weightBelow, weightAbove) : below_ + (above_ - below_) / 2.0f;
      }
      // A point that rounds onto an end (or past it) becomes the float next to that end.
      if (!(v > below_)) v = std::nextafter(below_, above_);
      if (!(v < above_)) v = std::nextafter(above_, below_);
      if (!(v > below_ && v < above_)) return;
      const double oldBelow = target_ - belowValue_;
      const double oldAbove = aboveValue_ - target_;
      evaluate(v);
      const int side = below_ == v ? -1 : above_ == v ? 1 : 0;
      if (side == 0) return certifyAround(v);
      if (side == lastSide && regulaFalsi) {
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
  NoiseBound bound_;
  double noise_;
  float step_;
  float width_;
  bool located_ = false;
  bool haveBelow_ = false;
  bool haveAbove_ = false;
  float below_ = 0.0f;
  float above_ = 0.0f;
  // The highest (lowest) position certified below (above) the root across the barriers.
  float strongBelow_ = -std::numeric_limits<float>::infinity();
  float strongAbove_ = std::numeric_limits<float>::infinity();
  double belowValue_ = 0.0;
  double aboveValue_ = 0.0;
  long evaluations_ = 0;
  Uncertain uncertain_[kKeptUncertain];
  int nextUncertain_ = 0;
};

}  // namespace numlib
