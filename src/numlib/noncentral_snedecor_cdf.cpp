#include "numlib/noncentral_snedecor_cdf.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numlib/beta_complement.h"
#include "numlib/incomplete_beta.h"
#include "numlib/log_gamma.h"
#include "numlib/poisson_mode.h"
#include "numlib/snedecor_cdf.h"

namespace numlib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool parametersValid(float N1, float N2, float Theta) {
  return N1 > 0.0f && N2 > 0.0f && Theta >= 0.0f && !std::isinf(N1) && !std::isinf(N2) && !std::isinf(Theta);
}

// The mixture summed from the mode K outwards, given the central value G = I_X(a, b) at the
// mode (a = N1/2 + K, b = N2/2) and E = I_X(a, b) − I_X(a + 1, b). The downward sum S
// (indices K, K − 1, …, while j ≠ 0 and downwardGoesOn) and the upward sum T (indices
// K + 1, K + 2, …, while upwardGoesOn) depend on nothing of each other: their steps are
// taken in turn, so that the divisions of one run while the other waits for its own. Each
// sum is formed exactly as on its own. Rounding that would take S + T outside [0, 1] is
// clamped.
Counted<double> mixtureSum(const PoissonMode& mode, double weight, float N1, float N2, double X, Counted<double> G,
                           double E) {
  const float lambda = mode.lambda;
  const float K = mode.K;
  const double halfN1 = N1 / 2.0f;
  const double halfN2 = N2 / 2.0f;
  long work = G.work;

  double pd = weight * G.value;
  double S = pd;
  double Gd = G.value;
  double Dd = E;
  float jd = K;

  float ju = K + 1.0f;
  double Du = E;
  double Gu = G.value - Du;
  double pu = weight * lambda / ju * Gu;
  double T = pu;

  const double modeTerm = pd;
  const float top = upwardLimit(mode);
  bool down = jd != 0.0f && downwardGoesOn(pd, S);
  bool up = true;
  while (down || up) {
    if (down) {
      jd -= 1.0f;
      Dd = Dd * (halfN1 + jd + 1.0) / ((halfN1 + jd + halfN2) * X);
      pd = nextDownwardTerm(pd, jd + 1.0, Gd + Dd, lambda * Gd);
      Gd += Dd;
      S += pd;
      ++work;
      down = jd != 0.0f && downwardGoesOn(pd, S);
    }
    if (up) {
      ju += 1.0f;
      Du = Du * X * (halfN1 + ju - 2.0 + halfN2) / (halfN1 + ju - 1.0);
      // A central value that has reached 0 leaves only zero terms.
      pu = Gu != 0.0 ? pu * lambda * (Gu - Du) / (ju * Gu) : 0.0;
      Gu -= Du;
      T += pu;
      ++work;
      up = ju < top && upwardGoesOn(pu, modeTerm + T);
    }
  }
  return {std::clamp(S + T, 0.0, 1.0), work};
}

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
  return mixtureSum(p.mode, p.weight, p.N1, p.N2, arg.x, G, E);
}

}  // namespace numlib
