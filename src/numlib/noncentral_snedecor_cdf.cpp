#include "numlib/noncentral_snedecor_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/incomplete_beta.h"
#include "numlib/log_gamma.h"
#include "numlib/poisson_mode.h"
#include "numlib/snedecor_cdf.h"

namespace numlib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSmall = 1e-12f;

bool parametersValid(float N1, float N2, float Theta) {
  return N1 > 0.0f && N2 > 0.0f && Theta >= 0.0f && !std::isinf(N1) && !std::isinf(N2) && !std::isinf(Theta);
}

// The mixture summed from the mode K outwards, given the central value G = I_X(a, b) at the
// mode (a = N1/2 + K, b = N2/2) and E = I_X(a, b) − I_X(a + 1, b).
Counted<double> mixtureSum(const PoissonMode& mode, double weight, float N1, float N2, float X, Counted<double> G,
                           double E) {
  const float lambda = mode.lambda;
  const float K = mode.K;
  const double halfN1 = N1 / 2.0f;
  const double halfN2 = N2 / 2.0f;
  long work = G.work;
  double p = weight * G.value;
  double S = p;

  double Gd = G.value;
  double D = E;
  float j = K;
  while (j != 0.0f && p >= kSmall) {
    j -= 1.0f;
    D = D * (halfN1 + j + 1.0) / ((halfN1 + j + halfN2) * X);
    p = p * (j + 1.0) * (Gd + D) / (lambda * Gd);
    Gd += D;
    S += p;
    ++work;
  }

  j = K + 1.0f;
  D = E;
  double Gu = G.value - D;
  p = weight * lambda / j * Gu;
  double T = p;
  do {
    j += 1.0f;
    D = D * X * (halfN1 + j - 2.0 + halfN2) / (halfN1 + j - 1.0);
    // A central value that has reached 0 leaves only zero terms.
    p = Gu != 0.0 ? p * lambda * (Gu - D) / (j * Gu) : 0.0;
    Gu -= D;
    T += p;
    ++work;
  } while (p > kSmall);
  return {S + T, work};
}

}  // namespace

Counted<double> noncentralSnedecorCdfCounted(float y, float N1, float N2, float Theta) {
  if (std::isnan(y) || !parametersValid(N1, N2, Theta)) return {kNaN, 0};
  if (y <= 0.0f) return {0.0, 0};
  if (std::isinf(y)) return {1.0, 0};
  const float X = snedecorBetaArgument(y, N1, N2);
  const float lambda = Theta / 2.0f;
  if (lambda == 0.0f) return incompleteBetaCounted(X, N1 / 2.0f, N2 / 2.0f);
  if (!(lambda < kLargestPoissonMean)) return {kNaN, 0};

  const PoissonMode mode = poissonMode(lambda);
  if (mode.logWeight < -30.0) return {0.0, 0};

  const float a = N1 / 2.0f + mode.K;
  const float b = N2 / 2.0f;
  const Counted<double> G = incompleteBetaCounted(X, a, b);
  // I_X(a, b) − I_X(a + 1, b) = X^a·(1 − X)^b/(a·B(a, b)).
  const double E = std::exp(a * std::log(static_cast<double>(X)) + b * std::log(1.0 - X) - std::log(static_cast<double>(a)) -
                            logGamma(a) - logGamma(b) + logGamma(a + b));
  return mixtureSum(mode, std::exp(mode.logWeight), N1, N2, X, G, E);
}

double noncentralSnedecorCdf(float y, float N1, float N2, float Theta) {
  return noncentralSnedecorCdfCounted(y, N1, N2, Theta).value;
}

PreparedNoncentralSnedecorCdf prepareNoncentralSnedecorCdf(float N1, float N2, float Theta) {
  PreparedNoncentralSnedecorCdf p;
  p.N1 = N1;
  p.N2 = N2;
  p.lambda = Theta / 2.0f;
  p.parametersValid = parametersValid(N1, N2, Theta);
  if (!p.parametersValid) return p;
  if (p.lambda == 0.0f) {
    p.central = prepareIncompleteBeta(N1 / 2.0f, N2 / 2.0f);
    return p;
  }
  if (!(p.lambda < kLargestPoissonMean)) return p;
  p.mode = poissonMode(p.lambda);
  p.weight = std::exp(p.mode.logWeight);
  p.central = prepareIncompleteBeta(N1 / 2.0f + p.mode.K, N2 / 2.0f);
  return p;
}

Counted<double> evaluate(const PreparedNoncentralSnedecorCdf& p, float y) {
  if (std::isnan(y) || !p.parametersValid) return {kNaN, 0};
  if (y <= 0.0f) return {0.0, 0};
  if (std::isinf(y)) return {1.0, 0};
  const float X = snedecorBetaArgument(y, p.N1, p.N2);
  if (p.lambda == 0.0f) return evaluate(p.central, X);
  if (!(p.lambda < kLargestPoissonMean)) return {kNaN, 0};
  if (p.mode.logWeight < -30.0) return {0.0, 0};

  const PreparedIncompleteBeta& beta = p.central;
  const float a = beta.a;
  const float b = beta.b;
  const Counted<double> G = evaluate(beta, X);
  const double E = std::exp(a * std::log(static_cast<double>(X)) + b * std::log(1.0 - X) - beta.logA - beta.logGammaA -
                            beta.logGammaB + beta.logGammaSum);
  return mixtureSum(p.mode, p.weight, p.N1, p.N2, X, G, E);
}

}  // namespace numlib
