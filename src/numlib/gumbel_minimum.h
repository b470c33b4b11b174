#pragma once

namespace numlib {

// The Gumbel distribution of the minimum with mode Θ and scale ß > 0, in closed form, in
// double precision. Its inverse formulas are written in the level term ln(u) with
// u = −ln(1 − A), which keeps its digits for areas too small to change 1 − A.

// F(x/Θ,ß) = 1 − exp(−exp((x − Θ)/ß)).
double gumbelMinimumCdf(double x, double theta, double beta);

// ln(−ln(1 − A)) for 0 < A < 1.
double gumbelMinimumLevelTerm(float A);

// The level term ln(−ln q) of the fractile whose upper tail 1 − F is q, for a q given as
// such.
double gumbelMinimumLevelTermOfUpperTail(float q);

// The mode Θ = x − ß·ln(u) for which F(x/Θ,ß) = A, from the level term of A.
double gumbelMinimumMode(double x, double beta, double levelTerm);

// The scale ß = (x − Θ)/ln(u) (not positive when no scale gives A).
double gumbelMinimumScale(double x, double theta, double levelTerm);

// The fractile x = Θ + ß·ln(u).
double gumbelMinimumFractile(double theta, double beta, double levelTerm);

// The mean Θ − γ·ß, with Euler's constant γ in single precision.
double gumbelMinimumMean(double theta, double beta);

// f(x) = t/(exp(t)·ß) with t = exp((x − Θ)/ß).
double gumbelMinimumDensity(float x, float theta, float beta);

}  // namespace numlib
