#pragma once

#include <optional>

#include "catalogue/models.h"
#include "numlib/noncentral_student_cdf.h"
#include "solvers/float_root.h"

namespace solvers {

// The distribution functions at the digits the calculator's answers print, from Boost.Math,
// for the arguments as the calculator holds them. The specified functions of numlib round
// what they form from two single-precision values to single precision (the beta argument
// t²/(t² + Nu) of the Student, N1·y/(N1·y + N2) of the Snedecor, the gamma's L·x), take the
// log-gamma of a whole or half-whole shape up to 8 through a single-precision product, and
// form a lower tail as 1 − (a value near 1): each moves F by 1E−8 or more, a root found in
// a parameter by a unit of its seventh digit, and a far lower tail (1E−12) by all of its
// digits. The calculator's searches for a parameter narrow their roots with these, and its
// whole-number searches take them where the specified value has lost its digits (below
// kSpecifiedTail). NaN where Boost has no value.

// F(t/Nu): ½ ± ½·I_X(½, Nu/2), or the tail I_W(Nu/2, ½)/2 on the complement W = Nu/(t² + Nu).
double trueStudentCdf(float t, float Nu);

// F(y/N1,N2) with the beta argument N1·y/(N1·y + N2) in double; N2 as the caller forms it
// (α·N1 in double for the search for N1).
double trueSnedecorCdf(float y, float N1, double N2);

// Fg(x/r,L) = P(r, L·x) with L·x in double.
double trueGammaCdf(float x, float r, float L);

// F(x/Nu) = P(Nu/2, x/2).
double trueChiSquareCdf(float x, float Nu);

// Fb(r/n,p) = 1 − I_p(r + 1, n − r), with the specified ends: 1 for p = 0 or r ≥ n, 0 for
// p ≥ 1 or r < 0.
double trueBinomialCdf(float r, float n, float p);

// Fpo(r/m) = Q(r + 1, m): 0 for r + 1 ≤ 0.
double truePoissonCdf(float r, float m);

// F(x/a,b) = I_x(a, b).
double trueBetaCdf(float x, float a, float b);

// The noncentral chi-square and Snedecor distribution functions (Boost's Poisson mixtures
// of central functions whose log-gamma constants carry no single-precision rounding).
double trueNoncentralChiSquareCdf(float y, float NU, float Theta);
double trueNoncentralSnedecorCdf(float y, float N1, float N2, float Theta);

// Below this a specified binomial or Poisson value, formed as 1 − (a value near 1) and
// carrying the rounding of its log-gamma constants (up to 2.4E−6 of the value near 1), has
// lost digits that the whole-number searches compare with A.
inline constexpr double kSpecifiedTail = 1e-3;

// The binomial and Poisson distribution functions of the whole-number searches: the
// specified value, or the true one below kSpecifiedTail.
double searchedBinomialCdf(float r, float n, float p);
double searchedPoissonCdf(float r, float m);

// The same over the typed structs, for the fractile tables, with the absolute tolerance of
// each family's quantile search (the interval its answer leaves for the root).
inline double trueCdf(const model::ChiSquare<float>& d, float x) { return trueChiSquareCdf(x, d.nu); }
inline double trueCdf(const model::Student<float>& d, float t) { return trueStudentCdf(t, d.nu); }
inline double trueCdf(const model::FisherSnedecor<float>& d, float y) { return trueSnedecorCdf(y, d.n1, d.n2); }
inline double trueCdf(const model::Beta<float>& d, float x) { return trueBetaCdf(x, d.a, d.b); }
inline double trueCdf(const model::NoncentralChiSquare<float>& d, float y) {
  return trueNoncentralChiSquareCdf(y, d.nu, d.theta);
}
inline double trueCdf(const model::NoncentralSnedecor<float>& d, float y) {
  return trueNoncentralSnedecorCdf(y, d.n1, d.n2, d.theta);
}
// The library's own noncentral Student function: its log-gamma constants and weights come
// from the C library, and its lower tail from the integral.
inline double trueCdf(const model::NoncentralStudent<float>& d, float t) {
  return numlib::noncentralStudentCdf(t, d.nu, d.delta);
}

template <class Model>
inline constexpr float kQuantileTolerance = 1e-4f;
template <>
inline constexpr float kQuantileTolerance<model::ChiSquare<float>> = 1e-5f;
template <>
inline constexpr float kQuantileTolerance<model::Student<float>> = 1e-5f;
template <>
inline constexpr float kQuantileTolerance<model::Beta<float>> = 1e-6f;

// The root of A = F(u) narrowed to neighbouring floats with the true function of a family,
// from its quantile's answer y, good to the tolerance of that family's search.
template <class Model>
std::optional<FloatRoot> narrowFractile(const Model& d, double A, float y) {
  return narrowQuantile([&d](float u) { return trueCdf(d, u); }, A, y, kQuantileTolerance<Model>);
}

}  // namespace solvers
