#pragma once

// The single-precision library over the typed parameter structs: what the programs call.
// Each function is the operation of the library named in its comment, with the parameters
// taken from the struct by name, so that no caller can pass them in another order; the
// operations themselves keep their names and argument orders (numlib-eval and the checks call
// them as they are).

#include "catalogue/models.h"
#include "numlib/beta_density.h"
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
#include "numlib/gumbel_mode_density.h"
#include "numlib/hypergeometric_cdf.h"
#include "numlib/incomplete_beta.h"
#include "numlib/inverted_beta_density.h"
#include "numlib/inverted_beta_fractile.h"
#include "numlib/inverted_gamma_density.h"
#include "numlib/inverted_gamma_fractile.h"
#include "numlib/log_normal.h"
#include "numlib/noncentral_chi_square_cdf.h"
#include "numlib/noncentral_quantiles.h"
#include "numlib/noncentral_snedecor_cdf.h"
#include "numlib/noncentral_student_cdf.h"
#include "numlib/normal_cdf.h"
#include "numlib/normal_density.h"
#include "numlib/normal_fractile.h"
#include "numlib/normal_quantile.h"
#include "numlib/pareto.h"
#include "numlib/poisson_cdf.h"
#include "numlib/snedecor_cdf.h"
#include "numlib/snedecor_density.h"
#include "numlib/snedecor_quantile.h"
#include "numlib/student_cdf.h"
#include "numlib/student_density.h"
#include "numlib/student_quantile.h"
#include "numlib/weibull.h"
#include "numlib/wilson_hilferty.h"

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
inline double cdf(const model::NoncentralStudent<float>& d, float t) { return noncentralStudentCdf(t, d.nu, d.delta); }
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
// weibullDensity(x, w, ß).
inline double density(const model::Weibull<float>& d, float x) { return weibullDensity(x, d.w, d.beta); }
// gumbelMinimumDensity(x, Θ, ß) and gumbelMaximumDensity(x, Θ, ß).
inline double density(const model::GumbelMinimum<float>& d, float x) {
  return gumbelMinimumDensity(x, d.theta, d.beta);
}
inline double density(const model::GumbelMaximum<float>& d, float x) {
  return gumbelMaximumDensity(x, d.theta, d.beta);
}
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

// The plotter's pieces of the densities: closed-form fractiles, the densities with the
// constants a graph works out once, the peaks at the modes, and densities relative to a
// reference.

// normalFractile(µ, σ, z) and logNormalFractile(µ*, σ*, z): the fractile at the standard
// normal fractile z; logNormalMedian(µ*).
inline double fractileAt(const model::Normal<float>& d, float z) { return normalFractile(d.mu, d.sigma, z); }
inline double fractileAt(const model::LogNormal<float>& d, float z) { return logNormalFractile(d.mu, d.sigma, z); }
inline double median(const model::LogNormal<float>& d) { return logNormalMedian(d.mu); }
// The fractiles whose upper tail 1 − F is q: weibullUpperTailFractile(q, w, ß),
// paretoUpperTailFractile(q, Θ, b), invertedGammaUpperTailFractile(r, λ, q), and the
// Gumbel minimum's from its level term ln(−ln q).
inline double upperTailFractile(const model::Weibull<float>& d, float q) {
  return weibullUpperTailFractile(q, d.w, d.beta);
}
inline double upperTailFractile(const model::Pareto<float>& d, float q) {
  return paretoUpperTailFractile(q, d.theta, d.b);
}
inline double upperTailFractile(const model::InvertedGamma<float>& d, float q) {
  return invertedGammaUpperTailFractile(d.r, d.lambda, q);
}
inline double upperTailFractile(const model::GumbelMinimum<float>& d, float q) {
  return gumbelMinimumFractile(d.theta, d.beta, gumbelMinimumLevelTermOfUpperTail(q));
}
// The Gumbel maximum's fractile at A, from its level term ln(−ln A), and
// invertedBetaFractile(a, b, τ, p).
inline double fractile(const model::GumbelMaximum<float>& d, float A) {
  return gumbelMaximumFractile(d.theta, d.beta, gumbelMaximumLevelTerm(A));
}
inline double fractile(const model::InvertedBeta<float>& d, float p) {
  return invertedBetaFractile(d.a, d.b, d.tau, p);
}
// The Wilson-Hilferty fractiles at z over the mean: chiSquareWilsonHilfertyOverMean(Nu, z)
// and gammaWilsonHilfertyOverMean(r, z).
inline double wilsonHilfertyOverMean(const model::ChiSquare<float>& d, float z) {
  return chiSquareWilsonHilfertyOverMean(d.nu, z);
}
inline double wilsonHilfertyOverMean(const model::Gamma<float>& d, float z) {
  return gammaWilsonHilfertyOverMean(d.r, z);
}

// normalDensity(x, µ, σ, π) and logNormalDensity(x, µ*, σ*, π), with π as the caller holds it.
inline double density(const model::Normal<float>& d, float x, float pi) { return normalDensity(x, d.mu, d.sigma, pi); }
inline double density(const model::LogNormal<float>& d, float x, float pi) {
  return logNormalDensity(x, d.mu, d.sigma, pi);
}
// The normalising constants betaDensityConstant(a, b), snedecorDensityConstant(N1, N2) and
// invertedBetaDensityConstant(a, b, τ), and the densities that take them.
inline DensityConstant densityConstant(const model::Beta<float>& d) { return betaDensityConstant(d.a, d.b); }
inline DensityConstant densityConstant(const model::FisherSnedecor<float>& d) {
  return snedecorDensityConstant(d.n1, d.n2);
}
inline DensityConstant densityConstant(const model::InvertedBeta<float>& d) {
  return invertedBetaDensityConstant(d.a, d.b, d.tau);
}
inline double density(const model::Beta<float>& d, float x, const DensityConstant& C) {
  return betaDensity(x, d.a, d.b, C);
}
inline double density(const model::FisherSnedecor<float>& d, float x, const DensityConstant& C) {
  return snedecorDensity(x, d.n1, d.n2, C);
}
inline double density(const model::InvertedBeta<float>& d, float x, const DensityConstant& C) {
  return invertedBetaDensity(x, d.a, d.b, d.tau, C);
}

// The modes betaMode(a, b) and snedecorMode(N1, N2), in single precision.
inline float mode(const model::Beta<float>& d) { return betaMode(d.a, d.b); }
inline float mode(const model::FisherSnedecor<float>& d) { return snedecorMode(d.n1, d.n2); }

// The densities at the modes.
// normalModeDensity(σ, π), 1 for σ of the standard normal.
inline double modeDensity(const model::StandardNormal<float>&, float pi) { return normalModeDensity(1.0f, pi); }
inline double modeDensity(const model::Normal<float>& d, float pi) { return normalModeDensity(d.sigma, pi); }
// logNormalModeDensity(µ*, σ*, π).
inline double modeDensity(const model::LogNormal<float>& d, float pi) {
  return logNormalModeDensity(d.mu, d.sigma, pi);
}
// gammaModeDensity(r, L), for r > 1, and chiSquareModeDensity(Nu), for Nu > 2.
inline double modeDensity(const model::Gamma<float>& d) { return gammaModeDensity(d.r, d.L); }
inline double modeDensity(const model::ChiSquare<float>& d) { return chiSquareModeDensity(d.nu); }
// weibullModeDensity(w, ß), for w > 1.
inline double modeDensity(const model::Weibull<float>& d) { return weibullModeDensity(d.w, d.beta); }
// gumbelModeDensity(ß), for either Gumbel.
inline double modeDensity(const model::GumbelMinimum<float>& d) { return gumbelModeDensity(d.beta); }
inline double modeDensity(const model::GumbelMaximum<float>& d) { return gumbelModeDensity(d.beta); }
// paretoModeDensity(Θ, b) and invertedGammaModeDensity(r, λ).
inline double modeDensity(const model::Pareto<float>& d) { return paretoModeDensity(d.theta, d.b); }
inline double modeDensity(const model::InvertedGamma<float>& d) { return invertedGammaModeDensity(d.r, d.lambda); }
// invertedBetaModeDensity(a, b, τ, C), for a ≥ 1.
inline double modeDensity(const model::InvertedBeta<float>& d, const DensityConstant& C) {
  return invertedBetaModeDensity(d.a, d.b, d.tau, C);
}
// studentModeDensity(Nu, π).
inline double modeDensity(const model::Student<float>& d, float pi) { return studentModeDensity(d.nu, pi); }

// factor·f(x)/reference: standardNormalRelativeDensity(x, factor) and
// studentRelativeDensity(x, Nu, factor) (the reference is the density at 0),
// weibullRelativeDensity(x, w, ß, reference, factor) and
// invertedBetaRelativeDensity(x, a, b, τ, C, reference, factor).
inline double relativeDensity(const model::StandardNormal<float>&, float x, double factor) {
  return standardNormalRelativeDensity(x, factor);
}
inline double relativeDensity(const model::Student<float>& d, float x, double factor) {
  return studentRelativeDensity(x, d.nu, factor);
}
inline double relativeDensity(const model::Weibull<float>& d, float x, float reference, double factor) {
  return weibullRelativeDensity(x, d.w, d.beta, reference, factor);
}
inline double relativeDensity(const model::InvertedBeta<float>& d, float x, const DensityConstant& C, float reference,
                              double factor) {
  return invertedBetaRelativeDensity(x, d.a, d.b, d.tau, C, reference, factor);
}

}  // namespace numlib
