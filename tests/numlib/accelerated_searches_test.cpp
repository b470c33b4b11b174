// Every quantile skips the positions of its walk whose sign of A − F is certain (a noise
// bound of F, or for the normal quantile a model of normalCdf's rounding). Its answer must
// be, bit for bit, that of the literal walk (support/literal_quantiles.h), which evaluates
// every position: on dense grids of levels, near 0, 1 and ½, in the far tails, and in the
// noisy zone right at the root, where the level is the value of F at a position of the
// walk or a float next to it, so that the crossing falls on the walk's own positions.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include "numlib/numlib.h"
#include "support/literal_quantiles.h"

namespace {

::testing::AssertionResult sameBits(double fast, double walked) {
  if (std::bit_cast<std::uint64_t>(fast) == std::bit_cast<std::uint64_t>(walked) ||
      (std::isnan(fast) && std::isnan(walked))) {
    return ::testing::AssertionSuccess();
  }
  char buffer[120];
  std::snprintf(buffer, sizeof buffer, "fast %.9g, literal walk %.9g", fast, walked);
  return ::testing::AssertionFailure() << buffer;
}

// Levels spread over (0, 1), close to 0 and 1 (down to 10^−20 and up to 1 − 2^−24), next
// to ½, and outside (0, 1).
std::vector<float> levels(int dense) {
  std::vector<float> v;
  for (int i = 1; i < dense; ++i) v.push_back(static_cast<float>(i) / static_cast<float>(dense));
  for (int k = 4; k <= 160; ++k) v.push_back(static_cast<float>(std::pow(10.0, -k / 4.0 / 2.0)));
  for (int k = 1; k <= 24; ++k) {
    v.push_back(1.0f - std::ldexp(1.0f, -k));
    v.push_back(1.0f - 3.0f * std::ldexp(1.0f, -k - 2));
  }
  float up = 0.5f;
  float down = 0.5f;
  for (int k = 0; k < 6; ++k) {
    up = std::nextafter(up, 1.0f);
    down = std::nextafter(down, 0.0f);
    v.insert(v.end(), {up, down});
  }
  v.insert(v.end(), {0.025f, 0.975f, 0.05f, 0.95f, 0.001f, 0.999f, 0.9999999f, 1e-7f});
  // Levels without a value, and the ends.
  v.insert(v.end(), {-0.5f, 0.0f, std::numeric_limits<float>::denorm_min(), 1e-30f, 1.0f, 1.5f, INFINITY, NAN});
  return v;
}

// The noisy zone: the values of F at positions of a walk about u, rounded to float, and
// the floats next to them.
template <class Cdf>
void addNoisyZone(std::vector<float>& v, Cdf cdf, float u, float step, int count) {
  for (int k = -count; k <= count; ++k) {
    const float level = static_cast<float>(cdf(u + static_cast<float>(k) * step));
    float below = level;
    float above = level;
    v.push_back(level);
    for (int j = 0; j < 2; ++j) {
      below = std::nextafter(below, 0.0f);
      above = std::nextafter(above, 1.0f);
      v.insert(v.end(), {below, above});
    }
  }
}

TEST(AcceleratedSearches, NormalQuantileOnADenseGridAndInTheNoisyZone) {
  std::vector<float> v = levels(20000);
  std::mt19937 random(18);
  std::uniform_real_distribution<float> position(-6.0f, 6.0f);
  for (int i = 0; i < 2000; ++i) {
    // Positions of the walk are multiples of 2^−20.
    const float u = std::round(position(random) * 0x1p20f) * 0x1p-20f;
    addNoisyZone(v, numlib::normalCdf, u, 0x1p-20f, 1);
  }
  for (int k = -8; k <= 8; ++k) addNoisyZone(v, numlib::normalCdf, static_cast<float>(k), 0x1p-20f, 2);
  v.insert(v.end(), {0.0f, 1.0f, 6e-16f, 7e-16f, 0x1p-21f, 0x1p-20f, 1.0f - 0x1p-20f, 1.0f - 0x1p-21f});
  for (float A : v) EXPECT_TRUE(sameBits(numlib::normalQuantile(A), literal::normalQuantile(A))) << A;
}

TEST(AcceleratedSearches, StudentQuantile) {
  const std::vector<float> grid = levels(200);
  for (float Nu : {0.1f, 0.3f, 1.0f, 1.5f, 2.0f, 3.0f, 5.0f, 10.0f, 30.0f, 1000.0f, 1e5f}) {
    std::vector<float> v = grid;
    for (float A : {0.6f, 0.95f, 0.999f}) {
      const float t = literal::studentQuantile(Nu, A);
      addNoisyZone(
          v, [Nu](float u) { return numlib::studentCdf(u, Nu); }, t, 1e-5f, 2);
    }
    for (float A : v)
      EXPECT_TRUE(sameBits(numlib::studentQuantile(Nu, A), literal::studentQuantile(Nu, A))) << Nu << " " << A;
  }
}

TEST(AcceleratedSearches, SnedecorAndBetaQuantiles) {
  const std::vector<float> grid = levels(60);
  for (float N1 : {0.5f, 1.0f, 2.0f, 5.0f, 30.0f}) {
    for (float N2 : {0.1f, 1.0f, 10.0f, 200.0f}) {
      std::vector<float> v = grid;
      const float y = literal::snedecorQuantile(N1, N2, 0.9f);
      addNoisyZone(
          v, [N1, N2](float u) { return numlib::snedecorCdf(u, N1, N2); }, y, 1e-4f, 2);
      for (float A : v) {
        EXPECT_TRUE(sameBits(numlib::snedecorQuantile(N1, N2, A), literal::snedecorQuantile(N1, N2, A)))
            << N1 << " " << N2 << " " << A;
      }
    }
  }
  for (float a : {0.3f, 0.5f, 2.0f, 83.86724f, 3000.0f}) {
    for (float b : {0.5f, 3.0f, 5.795665f, 1000.0f}) {
      std::vector<float> v = grid;
      v.insert(v.end(), {0.0f, 1.0f, 5.62429e-6f});
      const float x = static_cast<float>(literal::betaQuantile(a, b, 0.3f));
      addNoisyZone(
          v, [a, b](float u) { return numlib::incompleteBeta(u, a, b); }, x, 1e-6f, 2);
      for (float A : v) {
        EXPECT_TRUE(sameBits(numlib::betaQuantile(a, b, A), literal::betaQuantile(a, b, A)))
            << a << " " << b << " " << A;
      }
    }
  }
}

TEST(AcceleratedSearches, ChiSquareQuantileOfBothTails) {
  const std::vector<float> grid = levels(100);
  for (float Nu : {0.1f, 0.5f, 1.0f, 2.0f, 7.0f, 30.0f, 100.0f, 101.0f, 170.0f, 5000.0f, 1e5f}) {
    std::vector<float> v = grid;
    auto F = [Nu](float u) { return numlib::gammaCdf(u, Nu / 2.0f, 0.5f); };
    addNoisyZone(v, F, literal::chiSquareQuantile(Nu, 0.7f), 1e-5f, 2);
    // The upper tails near the root of a small tail, 1 − F at positions of the walk.
    const float x = literal::chiSquareUpperQuantile(Nu, 1e-6f);
    for (int k = -2; k <= 2; ++k) v.push_back(static_cast<float>(1.0 - F(x + static_cast<float>(k) * 1e-5f)));
    for (float A : v) {
      EXPECT_TRUE(sameBits(numlib::chiSquareQuantile(Nu, A), literal::chiSquareQuantile(Nu, A))) << Nu << " " << A;
      EXPECT_TRUE(sameBits(numlib::chiSquareUpperQuantile(Nu, A), literal::chiSquareUpperQuantile(Nu, A)))
          << Nu << " " << A;
    }
  }
}

TEST(AcceleratedSearches, NoncentralQuantiles) {
  std::vector<float> grid;
  for (int i = 1; i < 20; ++i) grid.push_back(static_cast<float>(i) / 20.0f);
  grid.insert(grid.end(), {1e-6f, 1e-3f, 0.999f, 0.9999999f, 0.50000006f});
  for (float NU : {0.5f, 2.0f, 10.0f}) {
    for (float Theta : {0.0f, 1.0f, 100.0f, 1000.0f}) {
      for (float A : grid) {
        EXPECT_TRUE(sameBits(numlib::noncentralChiSquareQuantile(NU, Theta, A),
                             literal::noncentralChiSquareQuantile(NU, Theta, A)))
            << NU << " " << Theta << " " << A;
        const float N2 = 2.0f * NU + 3.0f;
        EXPECT_TRUE(sameBits(numlib::noncentralSnedecorQuantile(NU, N2, Theta, A),
                             literal::noncentralSnedecorQuantile(NU, N2, Theta, A)))
            << NU << " " << N2 << " " << Theta << " " << A;
      }
    }
    for (float delta : {-3.0f, 0.0f, 1.0f, 31.622776f}) {
      for (float A : grid) {
        EXPECT_TRUE(
            sameBits(numlib::noncentralStudentQuantile(NU, delta, A), literal::noncentralStudentQuantile(NU, delta, A)))
            << NU << " " << delta << " " << A;
      }
    }
  }
  // The far tails of the noncentral Student function, where its values come from the
  // integral below 1E−3.
  for (float NU : {3.0f, 10.0f}) {
    for (float delta : {-2.0f, 1.0f, 2.0f}) {
      for (float A : {1e-30f, 1e-8f, 1e-6f, 0.999999f}) {
        EXPECT_TRUE(
            sameBits(numlib::noncentralStudentQuantile(NU, delta, A), literal::noncentralStudentQuantile(NU, delta, A)))
            << NU << " " << delta << " " << A;
      }
    }
  }
  // Shapes beyond 2^14, certified with the bound that grows with the shape (the walk from
  // 0.001 in steps of 10 reaches its bound of 4096 positions there before it doubles).
  for (float NU : {1e5f, 1e6f, 1e7f}) {
    for (float Theta : {0.0f, 1e4f}) {
      for (float A : {1e-6f, 0.025f, 0.5f, 0.50000006f, 0.975f, 0.9999999f}) {
        EXPECT_TRUE(sameBits(numlib::noncentralChiSquareQuantile(NU, Theta, A),
                             literal::noncentralChiSquareQuantile(NU, Theta, A)))
            << NU << " " << Theta << " " << A;
      }
    }
  }
  // The noisy zone of the hard cases.
  std::vector<float> zone;
  addNoisyZone(
      zone, [](float y) { return numlib::noncentralChiSquareCdf(y, 10, 1000); },
      literal::noncentralChiSquareQuantile(10, 1000, 0.5f), 1e-4f, 2);
  for (float A : zone) {
    EXPECT_TRUE(
        sameBits(numlib::noncentralChiSquareQuantile(10, 1000, A), literal::noncentralChiSquareQuantile(10, 1000, A)))
        << A;
  }
  std::vector<float> largeZone;
  addNoisyZone(
      largeZone, [](float y) { return numlib::noncentralChiSquareCdf(y, 1e6f, 1.0f); },
      literal::noncentralChiSquareQuantile(1e6f, 1.0f, 0.5f), 0.0625f, 2);
  for (float A : largeZone) {
    EXPECT_TRUE(
        sameBits(numlib::noncentralChiSquareQuantile(1e6f, 1.0f, A), literal::noncentralChiSquareQuantile(1e6f, 1.0f, A)))
        << A;
  }
}

// A function with noise of known size: a staircase rising by 1/4096 a step, each value
// moved by up to ±noise/2 in a pattern that changes from one float to the next. Searches
// with the bound skip positions, but give exactly what the walk over every position gives,
// also for levels inside the noise where the crossing depends on single evaluations.
TEST(AcceleratedSearches, CertifiedFunctionKeepsTheWalkOfANoisyFunction) {
  constexpr double kNoise = 1e-6;
  long evaluations = 0;
  auto noisy = [&evaluations](float u) {
    ++evaluations;
    const double smooth = std::floor(static_cast<double>(u) * 4096.0) / 4096.0 / 10.0;
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(u) * 2654435761u;
    return smooth + kNoise / 2.0 * (static_cast<double>(bits % 2001) / 1000.0 - 1.0);
  };
  long walked = 0;
  long skipped = 0;
  for (int i = 1; i < 400; ++i) {
    const double A = static_cast<double>(i) / 400.0 + (i % 3 == 0 ? kNoise / 4.0 : 0.0);
    numlib::QuantileSearch q;
    q.start = -3.0f;
    q.step = 0.5f;
    q.tolerance = 1e-5f;
    evaluations = 0;
    const float literalValue = numlib::findQuantile(noisy, A, q).value;
    walked += evaluations;
    q.noise.noise = kNoise;
    evaluations = 0;
    const numlib::Counted<float> fast = numlib::findQuantile(noisy, A, q);
    skipped += evaluations;
    EXPECT_EQ(fast.work, evaluations);
    EXPECT_TRUE(sameBits(fast.value, literalValue)) << A;
  }
  EXPECT_LT(skipped, walked);
}

}  // namespace
