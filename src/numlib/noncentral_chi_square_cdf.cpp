#include "numlib/noncentral_chi_square_cdf.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numlib/gamma_cdf.h"
#include "numlib/log_gamma.h"
#include "numlib/poisson_mode.h"

namespace numlib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// x = y/2 as the central function forms it (rate 0.5 times y in single precision), so
// that the increment D and the central value G rest on the same x. Exact but for
// denormal y, whose half can round, or round to 0.
float halfOf(float y) { return 0.5f * y; }

// The parameters are such that the mixture has a value for every y.
bool parametersValid(float NU, float Theta) {
  return NU > 0.0f && Theta >= 0.0f && !std::isinf(NU) && !std::isinf(Theta);
}

// The mixture summed from the mode K outwards, given the central value G = P(NU/2 + K, x)
// at the mode, the weight W_K and D = P(NU/2 + K − 1, x) − P(NU/2 + K, x), with x = y/2.
// The downward sum S (indices K, K − 1, …, while j ≠ 0 and downwardGoesOn) and the upward
// sum T (indices K + 1, K + 2, …, while upwardGoesOn) depend on nothing of each other:
// their steps are taken in turn, so that the divisions of one run while the other waits
// for its own. Each sum is formed exactly as on its own. Rounding that would take S + T
// outside [0, 1] is clamped.
Counted<double> mixtureSum(const PoissonMode& mode, double weight, float NU, double x, Counted<double> G, double D) {
  const float lambda = mode.lambda;
  const float K = mode.K;
  const double halfNu = NU / 2.0f;
  long work = G.work;

  double pd = weight * G.value;
  double S = pd;
  double Gd = G.value;
  double Dd = D;
  float jd = K;

  float ju = K + 1.0f;
  double Du = D * x / (halfNu + K);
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
      pd = nextDownwardTerm(pd, jd + 1.0, Gd + Dd, lambda * Gd);
      Gd += Dd;
      Dd = Dd * (halfNu + jd) / x;
      S += pd;
      ++work;
      down = jd != 0.0f && downwardGoesOn(pd, S);
    }
    if (up) {
      ju += 1.0f;
      Du = Du * x / (halfNu + ju - 1.0);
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

}  // namespace

Counted<double> noncentralChiSquareCdfCounted(float y, float NU, float Theta) {
  return evaluate(prepareNoncentralChiSquareCdf(NU, Theta), y);
}

double noncentralChiSquareCdf(float y, float NU, float Theta) {
  return noncentralChiSquareCdfCounted(y, NU, Theta).value;
}

PreparedNoncentralChiSquareCdf prepareNoncentralChiSquareCdf(float NU, float Theta) {
  PreparedNoncentralChiSquareCdf p;
  p.NU = NU;
  p.lambda = Theta / 2.0f;
  p.parametersValid = parametersValid(NU, Theta);
  if (!p.parametersValid) return p;
  if (p.lambda == 0.0f) {
    p.central = prepareGammaCdf(NU / 2.0f, 0.5f);
    return p;
  }
  if (!(p.lambda < kLargestPoissonMean)) return p;
  p.mode = poissonMode(p.lambda);
  p.weight = std::exp(p.mode.logWeight);
  p.shape = NU / 2.0f + p.mode.K;
  p.central = prepareGammaCdf(p.shape, 0.5f);
  return p;
}

Counted<double> evaluate(const PreparedNoncentralChiSquareCdf& p, float y) {
  if (std::isnan(y) || !p.parametersValid) return {kNaN, 0};
  if (p.lambda == 0.0f) return evaluate(p.central, y);
  if (y <= 0.0f) return {0.0, 0};
  if (std::isinf(y)) return {1.0, 0};
  if (!(p.lambda < kLargestPoissonMean)) return {kNaN, 0};
  if (p.mode.logWeight < -30.0) return {0.0, 0};
  const float x = halfOf(y);
  if (x == 0.0f) return {0.0, 0};

  const float shape = p.shape;
  const Counted<double> G = evaluate(p.central, y);
  const double D =
      std::exp((static_cast<double>(shape) - 1.0) * std::log(static_cast<double>(x)) - x - p.central.logGammaR);
  return mixtureSum(p.mode, p.weight, p.NU, x, G, D);
}

}  // namespace numlib
