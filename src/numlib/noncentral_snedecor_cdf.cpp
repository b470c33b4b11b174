#include "numlib/noncentral_snedecor_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/beta_complement.h"
#include "numlib/incomplete_beta.h"
#include "numlib/log_gamma.h"
#include "numlib/poisson_mixture_sum.h"
#include "numlib/poisson_mode.h"
#include "numlib/snedecor_cdf.h"

namespace numlib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool parametersValid(float N1, float N2, float Theta) {
  return N1 > 0.0f && N2 > 0.0f && Theta >= 0.0f && !std::isinf(N1) && !std::isinf(N2) && !std::isinf(Theta);
}

// The increments of the central values G_j = I_X(N1/2 + j, N2/2) the mixture walks with,
// from E = G_K − G_(K+1): I_X(a, b) − I_X(a + 1, b) is X^a·(1 − X)^b/(a·B(a, b)), so each
// one is its neighbour's times (a + 1)/((a + b)·X) or X·(a + b − 1)/a.
struct SnedecorSteps {
  double halfN1;
  double halfN2;
  double X;
  double downStart;
  double firstUp;

  SnedecorSteps(float N1, float N2, double X, double E)
      : halfN1(N1 / 2.0f), halfN2(N2 / 2.0f), X(X), downStart(E), firstUp(E) {}

  double down(double& D, float j) const {
    D = D * (halfN1 + j + 1.0) / ((halfN1 + j + halfN2) * X);
    return D;
  }
  double up(double D, float j) const { return D * X * (halfN1 + j - 2.0 + halfN2) / (halfN1 + j - 1.0); }
};

// The beta argument X at which the mixture is summed, with ln X and ln(1 − X): the
// single-precision X, or, where its complement W is below kSmallComplement, 1 − W with W
// formed in double (the central values then come from the series on W).
struct BetaArgument {
  bool fromComplement;
  float X;              // single precision, used where fromComplement is false
  double W;             // N2/(N1·y + N2) in double
  double x;             // the X the sums use
  double logX;          // ln X
  double logOneMinusX;  // ln(1 − X)
};

BetaArgument betaArgument(float y, float N1, float N2) {
  BetaArgument arg;
  arg.W = snedecorComplement(y, N1, N2);
  arg.X = snedecorBetaArgument(y, N1, N2);
  arg.fromComplement = arg.W < kSmallComplement;
  if (arg.fromComplement) {
    arg.x = 1.0 - arg.W;
    arg.logX = std::log1p(-arg.W);
    arg.logOneMinusX = std::log(arg.W);
  } else {
    arg.x = arg.X;
    arg.logX = std::log(static_cast<double>(arg.X));
    arg.logOneMinusX = std::log(1.0 - arg.X);
  }
  return arg;
}

// I = 1 − tail, formed as the incomplete beta function forms its complementary branch.
Counted<double> fromTail(Counted<double> tail) {
  tail.value = 1.0 - tail.value;
  return tail;
}

}  // namespace

Counted<double> noncentralSnedecorCdfCounted(float y, float N1, float N2, float Theta) {
  return evaluate(prepareNoncentralSnedecorCdf(N1, N2, Theta), y);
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
    p.centralSnedecor = prepareSnedecorCdf(N1, N2);
    return p;
  }
  if (!(p.lambda < kLargestPoissonMean)) return p;
  p.mode = poissonMode(p.lambda);
  p.weight = std::exp(p.mode.logWeight);
  p.central = prepareIncompleteBeta(N1 / 2.0f + p.mode.K, N2 / 2.0f);
  p.centralExchanged = exchangeShapes(p.central);
  return p;
}

Counted<double> evaluate(const PreparedNoncentralSnedecorCdf& p, float y) {
  if (std::isnan(y) || !p.parametersValid) return {kNaN, 0};
  if (y <= 0.0f) return {0.0, 0};
  if (std::isinf(y)) return {1.0, 0};
  if (p.lambda == 0.0f) return evaluate(p.centralSnedecor, y);
  if (!(p.lambda < kLargestPoissonMean)) return {kNaN, 0};
  if (p.mode.logWeight < -30.0) return {0.0, 0};

  const BetaArgument arg = betaArgument(y, p.N1, p.N2);
  const PreparedIncompleteBeta& beta = p.central;
  const float a = beta.a;
  const float b = beta.b;
  const Counted<double> G =
      arg.fromComplement ? fromTail(evaluateDoubleArgument(p.centralExchanged, arg.W)) : evaluate(beta, arg.X);
  const double E =
      std::exp(a * arg.logX + b * arg.logOneMinusX - beta.logA - beta.logGammaA - beta.logGammaB + beta.logGammaSum);
  return poissonMixtureSum(p.mode, p.weight, G, SnedecorSteps(p.N1, p.N2, arg.x, E));
}

}  // namespace numlib
