#pragma once

namespace doublelib {

// The density and both tails of a noncentral distribution as a Poisson mixture of central ones
// (weights of mean Θ/2): each tail is the mixture of the central tails, the smaller summed or
// integrated as itself and the larger as 1 minus it. NaN where a value could not be formed.
struct MixtureValues {
  double density, F, G;
};

// The noncentral chi-square from the central gamma values of shape NU/2 + j at y/2, for the
// shapes and noncentralities where Boost's own sum loses its digits or takes milliseconds:
// NU/2 of 1E4 or more (its central incomplete gamma functions, see gamma_functions.h), or
// Θ/2 of 5E3 or more.
MixtureValues noncentralChiSquareMixture(double nu, double theta, double y);
bool noncentralChiSquareNeedsMixture(double nu, double theta);

// The noncentral Snedecor from the central incomplete betas of shapes N1/2 + j and N2/2 at
// x = N1·y/(N1·y + N2), for Θ/2 of 5E3 or more, where Boost's sum takes tens of microseconds
// to milliseconds.
MixtureValues noncentralSnedecorMixture(double n1, double n2, double theta, double y);
bool noncentralSnedecorNeedsMixture(double theta);

// The noncentral Snedecor density alone, as the mixture Σ_j w_j·c_j·f(c_j·y; N1 + 2j, N2) of
// central Fisher densities with c_j = N1/(N1 + 2j), term by term (for the Θ below
// noncentralSnedecorNeedsMixture).
double noncentralSnedecorDensityByTerms(double n1, double n2, double theta, double y);

}  // namespace doublelib
