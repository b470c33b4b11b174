#include "numlib/noncentral_chi_square_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/gamma_cdf.h"
#include "numlib/log_gamma.h"
#include "numlib/poisson_mixture_sum.h"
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

// The increments of the central chi-square values G_j = P(NU/2 + j, x) the mixture walks
// with, from D = P(NU/2 + K − 1, x) − P(NU/2 + K, x): P(a − 1, x) − P(a, x) is
// x^(a−1)·e^(−x)/Γ(a), so each one is its neighbour's times (a − 1)/x or x/a.
struct ChiSquareSteps {
  double halfNu;
  double x;
  double downStart;
  double firstUp;

  ChiSquareSteps(const PoissonMode& mode, float NU, double x, double D)
      : halfNu(NU / 2.0f), x(x), downStart(D), firstUp(D * x / (halfNu + mode.K)) {}

  double down(double& D, float j) const {
    const double increment = D;
    D = D * (halfNu + j) / x;
    return increment;
  }
  double up(double D, float j) const { return D * x / (halfNu + j - 1.0); }
};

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
  return poissonMixtureSum(p.mode, p.weight, G, ChiSquareSteps(p.mode, p.NU, x, D));
}

}  // namespace numlib
