#include "probkav/probability_answer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include <boost/math/quadrature/gauss.hpp>

#include "dialogue/significant_text.h"

namespace probkav {

namespace {

using doublelib::Value;

constexpr int kSignificant = 7;
// The tails of the double library hold at least this many significant digits; a difference
// of two of them holds this many less the digits the subtraction cancels.
constexpr double kTailDigits = 14.0;
// A discrete interval of at most this many whole values is the sum of their probabilities,
// which cancels nothing.
constexpr double kMostSummedValues = 200.0;
// Two quadrature rules that agree to this fraction give the interval all its digits.
constexpr double kIntegralAgreement = 1e-11;

// The whole values of a discrete region [first, last] (first and last whole), inside the
// support.
struct WholeRange {
  double first;
  double last;
  bool empty() const { return first > last; }
};

WholeRange wholeRange(const ChosenDistribution& chosen, double a, bool aIncluded, double b, bool bIncluded) {
  const double first = std::max(aIncluded ? a : a + 1.0, chosen.support.lower);
  const double last = std::min(bIncluded ? b : b - 1.0, chosen.support.upper);
  return {first, last};
}

// A computed probability: a number with the digits it holds after a subtraction that
// cancelled `cancellation` (the larger term over the result; 1 when nothing was subtracted).
Probability numberOf(Value v, double cancellation = 1.0) {
  if (!v || !std::isfinite(*v)) return {};
  const double value = std::clamp(*v, 0.0, 1.0);
  int digits = kSignificant;
  if (cancellation > 1.0) {
    const double held = std::floor(kTailDigits - std::log10(cancellation));
    if (!(held >= 1.0)) return {};
    digits = std::min(kSignificant, static_cast<int>(held));
  }
  return {.kind = Probability::Kind::Number, .value = value, .digits = digits};
}

// P = larger − smaller, with the digits the subtraction leaves. Two tails that both fell
// below the double range leave 0 (said as below the range where the region holds mass); a
// difference that cancels every digit has no value.
Probability difference(Value larger, Value smaller) {
  if (!larger || !smaller) return {};
  const double p = *larger - *smaller;
  if (*larger == 0.0) return numberOf(0.0);
  if (p <= 0.0) return {};
  return numberOf(p, *larger / p);
}

Value sum(Value x, Value y) {
  if (!x || !y) return std::nullopt;
  return *x + *y;
}

Value pointProbability(const ChosenDistribution& chosen, double r) {
  if (r < chosen.support.lower || r > chosen.support.upper || std::floor(r) != r) return 0.0;
  return doublelib::tableRow(*chosen.entry, chosen.parameters, r).density;
}

// P(first ≤ X ≤ last) of a discrete distribution as the sum of the point probabilities.
Value summedRange(const ChosenDistribution& chosen, const WholeRange& range) {
  double total = 0.0;
  for (double r = range.first; r <= range.last; r += 1.0) {
    const Value p = pointProbability(chosen, r);
    if (!p) return std::nullopt;
    total += *p;
  }
  return total;
}

// The interval from its tails.
Probability tailsInterval(const ChosenDistribution& chosen, const Question& q) {
  if (chosen.discrete()) {
    const WholeRange range = wholeRange(chosen, q.a, q.aIncluded, q.b, q.bIncluded);
    if (range.empty()) return numberOf(0.0);
    if (range.last - range.first < kMostSummedValues) return numberOf(summedRange(chosen, range));
  }
  const Value leftOfB = lowerTail(chosen, q.b, q.bIncluded);
  const Value leftOfA = lowerTail(chosen, q.a, !q.aIncluded);
  const Value rightOfA = upperTail(chosen, q.a, q.aIncluded);
  const Value rightOfB = upperTail(chosen, q.b, !q.bIncluded);
  if (leftOfB && *leftOfB <= 0.5) return difference(leftOfB, leftOfA);
  if (rightOfA && *rightOfA <= 0.5) return difference(rightOfA, rightOfB);
  // The interval holds the middle of the distribution: one minus the two tails beside it.
  const Value outside = sum(leftOfA, rightOfB);
  if (!outside) return {};
  return difference(1.0, outside);
}

// ∫ f over [a, b] by Gauss-Legendre rules of 15 and 30 points, where the two agree to far
// more than 7 digits (a narrow interval over a smooth density); nothing otherwise.
Value densityIntegral(const ChosenDistribution& chosen, double a, double b) {
  bool valid = true;
  const auto f = [&](double x) {
    const Value v = doublelib::tableRow(*chosen.entry, chosen.parameters, x).density;
    if (!v) valid = false;
    return v ? *v : 0.0;
  };
  const double coarse = boost::math::quadrature::gauss<double, 15>::integrate(f, a, b);
  const double fine = boost::math::quadrature::gauss<double, 30>::integrate(f, a, b);
  if (!valid || !(fine > 0.0) || std::fabs(fine - coarse) > kIntegralAgreement * fine) return std::nullopt;
  return fine;
}

// P(a ≤ X ≤ b) with its ends included or not, from whichever tails lose the fewest digits; a
// narrow interval of a continuous distribution, where every pair of tails would cancel
// digits, from the integral of its density.
Probability intervalProbability(const ChosenDistribution& chosen, const Question& q) {
  Probability p = tailsInterval(chosen, q);
  if (chosen.discrete() || (p.kind == Probability::Kind::Number && p.digits == kSignificant)) return p;
  const double a = std::max(q.a, chosen.support.lower);
  const double b = std::min(q.b, chosen.support.upper);
  if (const Value integral = densityIntegral(chosen, a, b)) return numberOf(integral);
  return p;
}

// The probability of a region that holds mass.
Probability probabilityOf(const ChosenDistribution& chosen, const Question& q) {
  switch (q.form) {
    case Form::Left: return numberOf(lowerTail(chosen, q.a, q.aIncluded));
    case Form::Right: return numberOf(upperTail(chosen, q.a, q.aIncluded));
    case Form::Interval: return intervalProbability(chosen, q);
    case Form::TwoTails:
      return numberOf(sum(lowerTail(chosen, q.a, q.aIncluded), upperTail(chosen, q.b, q.bIncluded)));
    case Form::Point: return numberOf(pointProbability(chosen, q.a));
  }
  return {};
}

// The complement of a point: everything below it and everything above it.
Probability pointComplement(const ChosenDistribution& chosen, double r) {
  return numberOf(sum(lowerTail(chosen, r, false), upperTail(chosen, r, false)));
}

// A probability of a region that holds mass, computed as 0 or as a subnormal number, lies
// below the double range: it is said so, never printed as 0 or with digits it does not hold.
// A region without mass has the exact 0.
Probability withRange(Probability p, bool holdsMass, bool holdsAll) {
  if (!holdsMass) return {.kind = Probability::Kind::Number, .value = 0.0, .digits = kSignificant, .exact = true};
  if (holdsAll) return {.kind = Probability::Kind::Number, .value = 1.0, .digits = kSignificant, .exact = true};
  if (p.kind != Probability::Kind::Number || p.value >= DBL_MIN) return p;
  return {.kind = Probability::Kind::BelowRange};
}

// The probability of the question's region as it is told, worked out only where the region
// holds mass.
Probability toldProbability(const ChosenDistribution& chosen, const Question& q, bool holdsMass, bool holdsAll) {
  return withRange(holdsMass ? probabilityOf(chosen, q) : Probability{}, holdsMass, holdsAll);
}

}  // namespace

Value lowerTail(const ChosenDistribution& chosen, double x, bool inclusive) {
  if (chosen.discrete() && !inclusive) x -= 1.0;  // P(X < r) = P(X ≤ r − 1) for a whole r
  if (x < chosen.support.lower || (!chosen.discrete() && x <= chosen.support.lower)) return 0.0;
  if (x >= chosen.support.upper) return 1.0;
  return doublelib::tableRow(*chosen.entry, chosen.parameters, x).F;
}

Value upperTail(const ChosenDistribution& chosen, double x, bool inclusive) {
  if (chosen.discrete() && inclusive) x -= 1.0;  // P(X ≥ r) = P(X > r − 1) for a whole r
  if (x >= chosen.support.upper) return 0.0;
  if (x < chosen.support.lower || (!chosen.discrete() && x <= chosen.support.lower)) return 1.0;
  return doublelib::tableRow(*chosen.entry, chosen.parameters, x).G;
}

Value tailQuantile(const ChosenDistribution& d, double A, doublelib::Tail tail) {
  if (!(A > 0.0 && A < 1.0)) return std::nullopt;
  doublelib::SearchRange range{.lower = d.support.lower, .upper = d.support.upper};
  if (d.mean.form() == Value::Form::Number) {
    range.centre = *d.mean;
  } else if (std::isfinite(d.support.lower)) {
    range.centre = d.support.lower + 1.0;
  }
  if (d.deviation.form() == Value::Form::Number && *d.deviation > 0.0) range.scale = *d.deviation;
  return d.discrete() ? doublelib::wholeTailQuantile(*d.entry, d.parameters, A, tail, range)
                      : doublelib::tailQuantile(*d.entry, d.parameters, A, tail, range);
}

bool regionHoldsMass(const ChosenDistribution& chosen, const Question& q) {
  const model::Support<double>& s = chosen.support;
  if (chosen.discrete()) {
    const auto holds = [&](double a, bool aIncluded, double b, bool bIncluded) {
      return !wholeRange(chosen, a, aIncluded, b, bIncluded).empty();
    };
    switch (q.form) {
      case Form::Left: return holds(s.lower, true, q.a, q.aIncluded);
      case Form::Right: return holds(q.a, q.aIncluded, s.upper, true);
      case Form::Interval: return holds(q.a, q.aIncluded, q.b, q.bIncluded);
      case Form::TwoTails: return holds(s.lower, true, q.a, q.aIncluded) || holds(q.b, q.bIncluded, s.upper, true);
      case Form::Point: return holds(q.a, true, q.a, true) && std::floor(q.a) == q.a;
    }
    return false;
  }
  switch (q.form) {
    case Form::Left: return q.a > s.lower;
    case Form::Right: return q.a < s.upper;
    case Form::Interval: return std::min(q.b, s.upper) > std::max(q.a, s.lower);
    case Form::TwoTails: return q.a > s.lower || q.b < s.upper;
    case Form::Point: return false;
  }
  return false;
}

Answer answerOf(const ChosenDistribution& chosen, const Question& q) {
  Answer answer;
  if (q.form == Form::Point) {
    // Everything but r holds mass unless r is the support's only value.
    const model::Support<double>& s = chosen.support;
    const bool onlyValue = s.lower == s.upper && q.a == s.lower;
    const bool holds = regionHoldsMass(chosen, q);
    answer.probability = toldProbability(chosen, q, holds, onlyValue);
    answer.complement = withRange(pointComplement(chosen, q.a), !onlyValue, !holds);
  } else {
    const Question c = complementOf(q);
    const bool holds = regionHoldsMass(chosen, q);
    const bool complementHolds = regionHoldsMass(chosen, c);
    answer.probability = toldProbability(chosen, q, holds, !complementHolds);
    answer.complement = toldProbability(chosen, c, complementHolds, !holds);
  }
  return answer;
}

std::string probabilityText(const Probability& p) {
  switch (p.kind) {
    case Probability::Kind::Number:
      if (p.exact) return p.value == 0.0 ? "0" : "1";
      return dialogue::significantText(p.value, p.digits);
    case Probability::Kind::BelowRange: return "< " + dialogue::significantText(DBL_MIN, kSignificant);
    case Probability::Kind::None: return "sin valor";
  }
  return {};
}

std::string probabilityLine(const std::string& question, const Probability& p) {
  switch (p.kind) {
    case Probability::Kind::Number: {
      std::string line = question + " = " + probabilityText(p);
      if (p.digits < kSignificant) {
        line += " (" + std::to_string(p.digits) + (p.digits == 1 ? " cifra" : " cifras") +
                ": la resta de las colas pierde las demás)";
      }
      return line;
    }
    case Probability::Kind::BelowRange:
      return question + " " + probabilityText(p) + ": por debajo del rango de la doble precisión";
    case Probability::Kind::None: return question + ": sin valor (la biblioteca no lo da)";
  }
  return {};
}

}  // namespace probkav
