#include "numlib/noncentral_chi_square_cdf.h"

#include <cmath>
#include <limits>

#include "numlib/gamma_cdf.h"
#include "numlib/log_gamma.h"
#include "numlib/poisson_mode.h"

namespace numlib {

Counted<double> noncentralChiSquareCdfCounted(float y, float NU, float Theta) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kSmall = 1e-12f;
  if (std::isnan(y) || !(NU > 0.0f) || !(Theta >= 0.0f) || std::isinf(NU) || std::isinf(Theta)) return {kNaN, 0};
  const float lambda = Theta / 2.0f;
  if (lambda == 0.0f) return gammaCdfCounted(y, NU / 2.0f, 0.5f);
  if (y <= 0.0f) return {0.0, 0};
  if (std::isinf(y)) return {1.0, 0};
  if (!(lambda < kLargestPoissonMean)) return {kNaN, 0};

  const PoissonMode mode = poissonMode(lambda);
  if (mode.logWeight < -30.0) return {0.0, 0};
  const float K = mode.K;
  const double halfNu = NU / 2.0f;
  const double x = y / 2.0;

  const float shape = NU / 2.0f + K;
  const Counted<double> G = gammaCdfCounted(y, shape, 0.5f);
  long work = G.work;
  const double weight = std::exp(mode.logWeight);
  double p = weight * G.value;
  double S = p;
  // P(a − 1, x) − P(a, x) = x^(a−1)·e^(−x)/Γ(a) at a = NU/2 + K.
  const double D = std::exp((static_cast<double>(shape) - 1.0) * std::log(x) - x - logGamma(shape));

  double Gd = G.value;
  double Dd = D;
  float j = K;
  while (j != 0.0f && p >= kSmall) {
    j -= 1.0f;
    p = p * (j + 1.0) * (Gd + Dd) / (lambda * Gd);
    Gd += Dd;
    Dd = Dd * (halfNu + j) / x;
    S += p;
    ++work;
  }

  j = K + 1.0f;
  double Du = D * x / (halfNu + K);
  double Gu = G.value - Du;
  p = weight * lambda / j * Gu;
  double T = p;
  do {
    j += 1.0f;
    Du = Du * x / (halfNu + j - 1.0);
    // A central value that has reached 0 leaves only zero terms.
    p = Gu != 0.0 ? p * lambda * (Gu - Du) / (j * Gu) : 0.0;
    Gu -= Du;
    T += p;
    ++work;
  } while (p > kSmall);
  return {S + T, work};
}

double noncentralChiSquareCdf(float y, float NU, float Theta) { return noncentralChiSquareCdfCounted(y, NU, Theta).value; }

}  // namespace numlib
