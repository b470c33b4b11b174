#pragma once

// The single-precision library over the typed parameter structs: what the programs call.
// Each function is the operation of the library named in its comment, with the parameters
// taken from the struct by name, so that no caller can pass them in another order; the
// operations themselves keep their names and argument orders (numlib-eval and the checks call
// them as they are).

#include "catalogue/models.h"
#include "numlib/beta_quantile.h"
#include "numlib/binomial_cdf.h"
#include "numlib/chi_square_cdf.h"
#include "numlib/chi_square_density.h"
#include "numlib/chi_square_quantile.h"
#include "numlib/gamma_cdf.h"
#include "numlib/gamma_density.h"
#include "numlib/gamma_moments.h"
#include "numlib/gumbel_maximum.h"
#include "numlib/gumbel_minimum.h"
#include "numlib/hypergeometric_cdf.h"
#include "numlib/incomplete_beta.h"
#include "numlib/inverted_gamma_density.h"
#include "numlib/noncentral_chi_square_cdf.h"
#include "numlib/noncentral_quantiles.h"
#include "numlib/noncentral_snedecor_cdf.h"
#include "numlib/noncentral_student_cdf.h"
#include "numlib/normal_cdf.h"
#include "numlib/normal_quantile.h"
#include "numlib/pareto.h"
#include "numlib/poisson_cdf.h"
#include "numlib/snedecor_cdf.h"
#include "numlib/snedecor_quantile.h"
#include "numlib/student_cdf.h"
#include "numlib/student_quantile.h"
#include "numlib/weibull.h"

namespace numlib {

// Distribution functions F(x), in double.

// binomialCdf(r, n, p).
inline double cdf(const model::Binomial<float>& d, float r) { return binomialCdf(r, d.n, d.p); }
// hypergeometricCdf(r, n, N, K), which takes the integer parts of r, n and K.
inline double cdf(const model::Hypergeometric<float>& d, float r) {
  float n = d.n, K = d.K;
  return hypergeometricCdf(r, n, d.N, K);
}
// poissonCdf(r, m).
inline double cdf(const model::Poisson<float>& d, float r) { return poissonCdf(r, d.m); }
// normalCdf(z).
inline double cdf(const model::StandardNormal<float>&, float z) { return normalCdf(z); }
// gammaCdf(x, r, L).
inline double cdf(const model::Gamma<float>& d, float x) { return gammaCdf(x, d.r, d.L); }
// weibullCdf(x, w, ß).
inline double cdf(const model::Weibull<float>& d, double x) { return weibullCdf(x, d.w, d.beta); }
// gumbelMinimumCdf(x, Θ, ß) and gumbelMaximumCdf(x, Θ, ß).
inline double cdf(const model::GumbelMinimum<float>& d, double x) { return gumbelMinimumCdf(x, d.theta, d.beta); }
inline double cdf(const model::GumbelMaximum<float>& d, double x) { return gumbelMaximumCdf(x, d.theta, d.beta); }
// paretoCdf(x, Θ, b).
inline double cdf(const model::Pareto<float>& d, double x) { return paretoCdf(x, d.theta, d.b); }
// incompleteBeta(x, a, b).
inline double cdf(const model::Beta<float>& d, float x) { return incompleteBeta(x, d.a, d.b); }
// chiSquareCdf(x, Nu).
inline double cdf(const model::ChiSquare<float>& d, float x) { return chiSquareCdf(x, d.nu); }
// studentCdf(t, Nu).
inline double cdf(const model::Student<float>& d, float t) { return studentCdf(t, d.nu); }
// snedecorCdf(y, N1, N2).
inline double cdf(const model::FisherSnedecor<float>& d, float y) { return snedecorCdf(y, d.n1, d.n2); }
// noncentralChiSquareCdf(y, NU, Θ).
inline double cdf(const model::NoncentralChiSquare<float>& d, float y) {
  return noncentralChiSquareCdf(y, d.nu, d.theta);
}
// noncentralStudentCdf(t, NU, δ).
inline double cdf(const model::NoncentralStudent<float>& d, float t) {
  return noncentralStudentCdf(t, d.nu, d.delta);
}
// noncentralSnedecorCdf(y, N1, N2, Θ).
inline double cdf(const model::NoncentralSnedecor<float>& d, float y) {
  return noncentralSnedecorCdf(y, d.n1, d.n2, d.theta);
}

// Fractiles: the x with F(x) = A, in single precision (the beta's held in a double).

// normalQuantile(A).
inline float quantile(const model::StandardNormal<float>&, float A) { return normalQuantile(A); }
// chiSquareQuantile(Nu, A).
inline float quantile(const model::ChiSquare<float>& d, float A) { return chiSquareQuantile(d.nu, A); }
// studentQuantile(Nu, A).
inline float quantile(const model::Student<float>& d, float A) { return studentQuantile(d.nu, A); }
// snedecorQuantile(N1, N2, A).
inline float quantile(const model::FisherSnedecor<float>& d, float A) { return snedecorQuantile(d.n1, d.n2, A); }
// betaQuantile(a, b, A).
inline double quantile(const model::Beta<float>& d, float A) { return betaQuantile(d.a, d.b, A); }
// noncentralChiSquareQuantile(NU, Θ, A).
inline float quantile(const model::NoncentralChiSquare<float>& d, float A) {
  return noncentralChiSquareQuantile(d.nu, d.theta, A);
}
// noncentralStudentQuantile(NU, δ, A).
inline float quantile(const model::NoncentralStudent<float>& d, float A) {
  return noncentralStudentQuantile(d.nu, d.delta, A);
}
// noncentralSnedecorQuantile(N1, N2, Θ, A).
inline float quantile(const model::NoncentralSnedecor<float>& d, float A) {
  return noncentralSnedecorQuantile(d.n1, d.n2, d.theta, A);
}

// Densities f(x), in double.

// gammaDensity(x, r, λ).
inline double density(const model::Gamma<float>& d, float x) { return gammaDensity(x, d.r, d.L); }
// weibullDensity(x, ß, w): the operation takes the scale first.
inline double density(const model::Weibull<float>& d, float x) { return weibullDensity(x, d.beta, d.w); }
// gumbelMinimumDensity(x, Θ, ß) and gumbelMaximumDensity(x, Θ, ß).
inline double density(const model::GumbelMinimum<float>& d, float x) { return gumbelMinimumDensity(x, d.theta, d.beta); }
inline double density(const model::GumbelMaximum<float>& d, float x) { return gumbelMaximumDensity(x, d.theta, d.beta); }
// paretoDensity(x, Θ, b).
inline double density(const model::Pareto<float>& d, float x) { return paretoDensity(x, d.theta, d.b); }
// chiSquareDensity(x, Nu).
inline double density(const model::ChiSquare<float>& d, float x) { return chiSquareDensity(x, d.nu); }
// invertedGammaDensity(x, r, λ).
inline double density(const model::InvertedGamma<float>& d, float x) { return invertedGammaDensity(x, d.r, d.lambda); }

// Moments.

// gammaMean(r, L) and gammaDeviation(r, L).
inline double mean(const model::Gamma<float>& d) { return gammaMean(d.r, d.L); }
inline double deviation(const model::Gamma<float>& d) { return gammaDeviation(d.r, d.L); }
// paretoMean(Θ, b) and paretoDeviation(Θ, b).
inline double mean(const model::Pareto<float>& d) { return paretoMean(d.theta, d.b); }
inline double deviation(const model::Pareto<float>& d) { return paretoDeviation(d.theta, d.b); }

}  // namespace numlib
