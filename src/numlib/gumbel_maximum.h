#pragma once

namespace numlib {

// The Gumbel distribution of the maximum with mode Θ and scale ß > 0, in closed form, in
// double precision. Its inverse formulas are written in the level term ln(v) with
// v = −ln(A).

// F(x/Θ,ß) = exp(−exp(−(x − Θ)/ß)).
double gumbelMaximumCdf(double x, double theta, double beta);

// ln(−ln(A)) for 0 < A < 1.
double gumbelMaximumLevelTerm(float A);

// The mode Θ = x + ß·ln(v) for which F(x/Θ,ß) = A, from the level term of A.
double gumbelMaximumMode(double x, double beta, double levelTerm);

// The scale ß = (Θ − x)/ln(v) (not positive when no scale gives A).
double gumbelMaximumScale(double x, double theta, double levelTerm);

// The fractile x = Θ − ß·ln(v).
double gumbelMaximumFractile(double theta, double beta, double levelTerm);

// The mean Θ + γ·ß, with Euler's constant γ in single precision.
double gumbelMaximumMean(double theta, double beta);

// f(x) = t/(exp(t)·ß) with t = exp(−(x − Θ)/ß).
double gumbelMaximumDensity(float x, float theta, float beta);

}  // namespace numlib
