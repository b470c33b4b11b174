#pragma once

#include <cmath>

namespace numlib {

// The normalising constant of a density written as a constant times powers, and its
// logarithm: for large parameters the constant leaves the double range where its logarithm
// does not.
struct DensityConstant {
  double value = 0.0;
  double log = 0.0;
};

// A part of a density that the direct form can use: a positive finite double.
inline bool heldInRange(double v) { return std::isfinite(v) && v > 0.0; }

// C·num/den where all three parts and the result have positive finite values; where one
// of them over- or underflows the double range (a constant of e^800 for large degrees of
// freedom, a power of a base above 1 with an exponent of 1000), the density from its
// logarithm, exp(logForm()), which has no such parts. The direct form keeps the digits of
// every density whose parts have values.
template <class LogForm>
double directOrFromLogs(double C, double num, double den, LogForm&& logForm) {
  if (heldInRange(C) && heldInRange(num) && heldInRange(den)) {
    // The product can still leave the range on the way (C·num above the largest double).
    const double f = C * num / den;
    if (heldInRange(f)) return f;
  }
  return std::exp(logForm());
}

// ln(base^exponent) = exponent·ln(base) for the logarithmic forms, with x^0 = 1 also at
// x = 0 (the density of a shape of 1 at its end 0, or the F density of 2 numerator degrees
// of freedom at its mode 0).
inline double logOfPower(double base, double exponent) { return exponent == 0.0 ? 0.0 : exponent * std::log(base); }

}  // namespace numlib
