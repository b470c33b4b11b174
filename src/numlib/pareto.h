#pragma once

namespace numlib {

// The Pareto distribution with minimum Θ > 0 and shape b > 0, in closed form, in double
// precision: F(x/Θ,b) = 1 − (Θ/x)^b for x ≥ Θ. The inverse formulas are written in
// ln(1 − A), which keeps its digits for areas too small to change 1 − A.

// F(x/Θ,b).
double paretoCdf(double x, double theta, double b);

// F at ln(Θ/x) = e: 1 − exp(b·e), for a minimum known by its logarithm.
double paretoCdfAtLogRatio(double e, double b);

// The minimum for which F(x/Θ,b) = A: ln(Θ/x) = ln(1 − A)/b, and Θ = x·exp(ln(Θ/x)).
double paretoMinimumLogRatio(float A, double b);
double paretoMinimum(double x, double logRatio);

// The shape b = ln(1 − A)/ln(Θ/x) for which F(x/Θ,b) = A.
double paretoShape(float A, double x, double theta);

// The fractile x = Θ/(1 − A)^(1/b), and its logarithm for fractiles beyond the double
// range.
double paretoFractile(float A, double theta, double b);
double paretoLogFractile(float A, double theta, double b);

// The fractile whose upper tail 1 − F is q, Θ/q^(1/b), for a q given as such.
double paretoUpperTailFractile(float q, double theta, double b);

// f(x) = b·(Θ/x)^b/x.
double paretoDensity(float x, float theta, float b);

// The density at the mode Θ, where it is largest: b/Θ.
double paretoModeDensity(double theta, double b);

// The mean Θ·b/(b − 1), for b > 1, and the deviation Θ·√(b/(b − 2))/(b − 1), for b > 2.
double paretoMean(float theta, float b);
double paretoDeviation(float theta, float b);

}  // namespace numlib
