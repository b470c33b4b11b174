// The noncentral chi-square and Snedecor distribution functions take the steps of their
// downward and upward sums in turn. Written out here one sum after the other, from the
// library's central distribution functions, log-gamma and Poisson mode, the two must agree
// bit for bit (and in the number of terms) with the library's functions.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "numlib/beta_complement.h"
#include "numlib/gamma_cdf.h"
#include "numlib/incomplete_beta.h"
#include "numlib/log_gamma.h"
#include "numlib/noncentral_chi_square_cdf.h"
#include "numlib/noncentral_snedecor_cdf.h"
#include "numlib/poisson_mode.h"
#include "numlib/snedecor_cdf.h"

namespace {

// For y > 0 (not denormal), 0 < Θ/2 < 2^23 and the weight at the mode not below e^−30.
numlib::Counted<double> chiSquareOneSumAfterTheOther(float y, float NU, float Theta) {
  const numlib::PoissonMode mode = numlib::poissonMode(Theta / 2.0f);
  const float lambda = mode.lambda;
  const float K = mode.K;
  const double halfNu = NU / 2.0f;
  const double x = 0.5f * y;
  const float shape = NU / 2.0f + K;
  const numlib::Counted<double> G = numlib::gammaCdfCounted(y, shape, 0.5f);
  long work = G.work;
  const double weight = std::exp(mode.logWeight);
  const double D = std::exp((static_cast<double>(shape) - 1.0) * std::log(x) - x - numlib::logGammaOfShape(shape));

  double p = weight * G.value;
  double S = p;
  double Gd = G.value;
  double Dd = D;
  float j = K;
  const double modeTerm = p;
  while (j != 0.0f && numlib::downwardGoesOn(p, S)) {
    j -= 1.0f;
    p = numlib::nextDownwardTerm(p, j + 1.0, Gd + Dd, lambda * Gd);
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
    p = Gu != 0.0 ? p * lambda * (Gu - Du) / (j * Gu) : 0.0;
    Gu -= Du;
    T += p;
    ++work;
  } while (j < numlib::upwardLimit(mode) && numlib::upwardGoesOn(p, modeTerm + T));
  return {std::clamp(S + T, 0.0, 1.0), work};
}

// The sums run at the single-precision beta argument, or, where its complement W is below
// kSmallComplement, at 1 − W with W in double and the central value 1 − I_W(b, a).
numlib::Counted<double> snedecorOneSumAfterTheOther(float y, float N1, float N2, float Theta) {
  const double W = numlib::snedecorComplement(y, N1, N2);
  const bool fromComplement = W < numlib::kSmallComplement;
  const float singleX = numlib::snedecorBetaArgument(y, N1, N2);
  const double X = fromComplement ? 1.0 - W : singleX;
  const double logX = fromComplement ? std::log1p(-W) : std::log(X);
  const double logOneMinusX = fromComplement ? std::log(W) : std::log(1.0 - singleX);
  const numlib::PoissonMode mode = numlib::poissonMode(Theta / 2.0f);
  const float lambda = mode.lambda;
  const float K = mode.K;
  const double halfN1 = N1 / 2.0f;
  const double halfN2 = N2 / 2.0f;
  const float a = N1 / 2.0f + K;
  const float b = N2 / 2.0f;
  numlib::Counted<double> G;
  if (fromComplement) {
    G = numlib::incompleteBetaDoubleArgument(W, b, a);
    G.value = 1.0 - G.value;
  } else {
    G = numlib::incompleteBetaCounted(singleX, a, b);
  }
  long work = G.work;
  const double weight = std::exp(mode.logWeight);
  const double E =
      std::exp(a * logX + b * logOneMinusX - std::log(static_cast<double>(a)) - numlib::logGammaOfShape(a) -
               numlib::logGammaOfShape(b) + numlib::logGammaOfShape(static_cast<double>(a) + b));

  double p = weight * G.value;
  double S = p;
  double Gd = G.value;
  double D = E;
  float j = K;
  const double modeTerm = p;
  while (j != 0.0f && numlib::downwardGoesOn(p, S)) {
    j -= 1.0f;
    D = D * (halfN1 + j + 1.0) / ((halfN1 + j + halfN2) * X);
    p = numlib::nextDownwardTerm(p, j + 1.0, Gd + D, lambda * Gd);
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
    p = Gu != 0.0 ? p * lambda * (Gu - D) / (j * Gu) : 0.0;
    Gu -= D;
    T += p;
    ++work;
  } while (j < numlib::upwardLimit(mode) && numlib::upwardGoesOn(p, modeTerm + T));
  return {std::clamp(S + T, 0.0, 1.0), work};
}

::testing::AssertionResult identical(const numlib::Counted<double>& got, const numlib::Counted<double>& expected) {
  if (std::bit_cast<std::uint64_t>(got.value) == std::bit_cast<std::uint64_t>(expected.value) &&
      got.work == expected.work) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << got.value << " (" << got.work << " terms) instead of " << expected.value
                                       << " (" << expected.work << " terms)";
}

bool weightAtTheModeCounts(float Theta) { return numlib::poissonMode(Theta / 2.0f).logWeight >= -30.0; }

// Noncentralities from a mode at 0 to the hard Θ = 1000 and beyond; positions from the far
// left tail (short or no downward sums) through the bulk to the far right tail.
const std::vector<float> kThetas = {0.3f, 1.0f, 4.0f, 8.5f, 37.5f, 100.0f, 1000.0f, 5000.0f};
const std::vector<float> kScales = {0.01f, 0.2f, 0.6f, 0.9f, 1.0f, 1.1f, 1.5f, 3.0f, 10.0f};

TEST(NoncentralSums, ChiSquareTakesItsTwoSumsInTurnWithoutChangingThem) {
  for (float NU : {0.5f, 1.0f, 2.0f, 5.0f, 10.0f, 75.0f}) {
    for (float Theta : kThetas) {
      if (!weightAtTheModeCounts(Theta)) continue;
      for (float scale : kScales) {
        const float y = scale * (NU + Theta);  // about the mean times scale
        EXPECT_TRUE(
            identical(numlib::noncentralChiSquareCdfCounted(y, NU, Theta), chiSquareOneSumAfterTheOther(y, NU, Theta)))
            << y << " " << NU << " " << Theta;
      }
    }
  }
}

TEST(NoncentralSums, SnedecorTakesItsTwoSumsInTurnWithoutChangingThem) {
  for (float N1 : {1.0f, 2.0f, 4.0f, 15.0f}) {
    for (float N2 : {3.0f, 10.0f, 20.0f, 200.0f}) {
      for (float Theta : kThetas) {
        if (!weightAtTheModeCounts(Theta)) continue;
        for (float scale : kScales) {
          const float y = scale * (N1 + Theta) / N1;  // about the mean of N2 → ∞ times scale
          EXPECT_TRUE(identical(numlib::noncentralSnedecorCdfCounted(y, N1, N2, Theta),
                                snedecorOneSumAfterTheOther(y, N1, N2, Theta)))
              << y << " " << N1 << " " << N2 << " " << Theta;
        }
      }
    }
  }
}

}  // namespace
