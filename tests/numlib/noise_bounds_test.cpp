// The bounds the searches rely on when they skip positions (noise_bounds.h,
// normal_cdf_signs.h), checked over dense grids of positions:
//   - no distribution function falls by more than its noise bound as its position rises
//     (a running maximum along increasing positions never exceeds a later value by more),
//     across the places where the computation changes form: x = ½ in the incomplete beta
//     function (the two series carry the log-beta constant with opposite signs), where the
//     Student function takes its tail from W (t² = Nu), the complement 2^−8 of the Snedecor
//     argument, and the lower tail of normalCdf (−5);
//   - normalCdf lies within kNormalSeriesError of Φ(z), Φ from the long double erfcl of the
//     C library, and the signs said to be certain are the signs of the evaluated
//     differences, on grids that straddle the root.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "numlib/noise_bounds.h"
#include "numlib/normal_cdf_signs.h"
#include "numlib/numlib.h"

namespace {

// Positions: an even grid over [lo, hi], and runs of consecutive floats about each of
// the given places.
std::vector<float> positions(float lo, float hi, int count, const std::vector<float>& places) {
  std::vector<float> v;
  for (int i = 0; i <= count; ++i) v.push_back(lo + (hi - lo) * (static_cast<float>(i) / static_cast<float>(count)));
  for (float p : places) {
    float u = p;
    for (int i = 0; i < 300; ++i) u = std::nextafter(u, -INFINITY);
    for (int i = 0; i < 600; ++i, u = std::nextafter(u, INFINITY)) v.push_back(u);
  }
  std::sort(v.begin(), v.end());
  return v;
}

// The largest falls of F along the positions, max over u < v of F(u) − F(v): over pairs
// on the same side of every barrier of the bound, and over all pairs.
struct Falls {
  double sameSide = 0.0;
  double any = 0.0;
};

Falls largestFalls(const std::function<double(float)>& F, const std::vector<float>& v,
                   const numlib::NoiseBound& bound) {
  Falls falls;
  double highest = -INFINITY;
  double highestOnThisSide = -INFINITY;
  float previous = v.empty() ? 0.0f : v.front();
  for (float u : v) {
    const double f = F(u);
    if (!bound.sameSide(previous, u)) highestOnThisSide = -INFINITY;
    falls.any = std::max(falls.any, highest - f);
    falls.sameSide = std::max(falls.sameSide, highestOnThisSide - f);
    highest = std::max(highest, f);
    highestOnThisSide = bound.sameSide(u, u) ? std::max(highestOnThisSide, f) : -INFINITY;
    previous = u;
  }
  return falls;
}

struct Family {
  std::string name;
  std::function<double(float)> F;
  std::vector<float> positions;
  numlib::NoiseBound bound;
};

// Within half of each bound, to show a margin.
void expectWithinNoise(const Family& f) {
  ASSERT_TRUE(f.bound.known()) << f.name;
  const Falls falls = largestFalls(f.F, f.positions, f.bound);
  EXPECT_LE(falls.sameSide, f.bound.noise / 2.0) << f.name << ": falls by " << falls.sameSide << " on one side";
  EXPECT_LE(falls.any, (f.bound.noise + f.bound.jump) / 2.0) << f.name << ": falls by " << falls.any;
}

TEST(NoiseBounds, StudentAcrossBothChangesOfForm) {
  for (float Nu : {0x1p-19f, 0.01f, 0.1f, 0.5f, 1.0f, 3.0f, 5.0f, 7.0f, 30.0f, 1000.0f, 32768.0f}) {
    const numlib::PreparedStudentCdf P = numlib::prepareStudentCdf(Nu);
    const float half = std::sqrt(Nu);                    // X = ½
    const float tail = std::sqrt(Nu * (256.0f - 1.0f));  // W = 2^−8
    const std::vector<float> v = positions(-3.0f * tail, 3.0f * tail, 20000, {-tail, -half, half, tail});
    expectWithinNoise({"student " + std::to_string(Nu), [&P](float t) { return numlib::evaluate(P, t).value; }, v,
                       numlib::studentNoise(Nu)});
  }
}

TEST(NoiseBounds, SnedecorAndBetaAcrossTheirChangesOfForm) {
  for (float N1 : {0.5f, 1.0f, 3.0f, 7.0f, 40.0f}) {
    for (float N2 : {0.1f, 1.0f, 5.0f, 7.0f, 3000.0f}) {
      const numlib::PreparedSnedecorCdf P = numlib::prepareSnedecorCdf(N1, N2);
      const float half = N2 / N1;
      const float tail = 255.0f * N2 / N1;
      const std::vector<float> v = positions(0.0f, 3.0f * tail, 20000, {half, tail});
      expectWithinNoise({"snedecor " + std::to_string(N1) + " " + std::to_string(N2),
                         [&P](float y) { return numlib::evaluate(P, y).value; }, v,
                         numlib::snedecorNoise(N1 / 2.0, N2 / 2.0, N1, N2)});
    }
  }
  for (float a : {0x1p-20f, 0.5f, 1.5f, 3.5f, 83.86724f, 16384.0f}) {
    for (float b : {0.5f, 2.5f, 3.5f, 5.795665f, 1000.0f}) {
      const numlib::PreparedIncompleteBeta P = numlib::prepareIncompleteBeta(a, b);
      const std::vector<float> v = positions(0.0f, 1.0f, 40000, {0.5f});
      expectWithinNoise({"beta " + std::to_string(a) + " " + std::to_string(b),
                         [&P](float x) { return numlib::evaluate(P, x).value; }, v,
                         numlib::betaNoise(a, b, 0.5f, INFINITY)});
    }
  }
}

TEST(NoiseBounds, GammaAndTheNoncentralMixtures) {
  for (float r : {0x1p-20f, 0.05f, 0.5f, 1.0f, 50.0f, 1000.0f, 16384.0f}) {
    const numlib::PreparedGammaCdf P = numlib::prepareGammaCdf(r, 0.5f);
    expectWithinNoise({"gamma " + std::to_string(r), [&P](float x) { return numlib::evaluate(P, x).value; },
                       positions(0.0f, 4.0f * r + 80.0f, 40000, {2.0f * r}), numlib::seriesNoise(r, r)});
  }
  for (float NU : {0.5f, 2.0f, 10.0f}) {
    for (float Theta : {1.0f, 100.0f, 1000.0f, 10000.0f}) {
      const numlib::PreparedNoncentralChiSquareCdf X = numlib::prepareNoncentralChiSquareCdf(NU, Theta);
      expectWithinNoise({"noncentral chi-square " + std::to_string(NU) + " " + std::to_string(Theta),
                         [&X](float y) { return numlib::evaluate(X, y).value; },
                         positions(0.0f, 2.0f * Theta + 100.0f, 20000, {Theta + NU}),
                         numlib::seriesNoise(NU / 2.0, NU / 2.0 + Theta)});
    }
  }
  const float degrees[][2] = {{1.0f, 5.0f}, {2.0f, 10.0f}, {4.0f, 20.0f}, {10.0f, 3.0f}};
  for (const auto& d : degrees) {
    const float N1 = d[0];
    const float N2 = d[1];
    for (float Theta : {1.0f, 100.0f, 1000.0f, 10000.0f}) {
      const numlib::PreparedNoncentralSnedecorCdf S = numlib::prepareNoncentralSnedecorCdf(N1, N2, Theta);
      const float top = (Theta + N1) / N1 * 4.0f + 40.0f;
      expectWithinNoise(
          {"noncentral snedecor " + std::to_string(N1) + " " + std::to_string(N2) + " " + std::to_string(Theta),
           [&S](float y) { return numlib::evaluate(S, y).value; },
           positions(0.0f, top, 20000, {N2 / N1, 255.0f * N2 / N1, top / 4.0f}),
           numlib::snedecorNoise(std::fmin(N1, N2) / 2.0, (N1 + N2) / 2.0 + Theta, N1, N2)});
    }
  }
  numlib::NoiseBound noncentralStudent;
  noncentralStudent.noise = numlib::kNoncentralStudentNoise;
  for (float delta : {-3.0f, 1.0f, 4.0f, 31.622776f}) {
    for (float NU : {1.5f, 3.5f, 10.0f, 100.0f}) {
      const numlib::PreparedNoncentralStudentCdf T = numlib::prepareNoncentralStudentCdf(NU, delta);
      const float half = std::sqrt(NU);  // x = ½ of the central values
      expectWithinNoise({"noncentral student " + std::to_string(NU) + " " + std::to_string(delta),
                         [&T](float t) { return numlib::evaluate(T, t).value; },
                         positions(delta - 40.0f, 3.0f * std::fabs(delta) + 40.0f, 20000, {-half, 0.0f, half}),
                         noncentralStudent});
    }
  }
}

// Beyond shapes of 2^14 the noncentral chi-square (and its central gamma series) is certified
// with the bound that grows with the largest shape: around the mean, where the quantile's
// search evaluates, and across Θ from 0 to 1E6.
TEST(NoiseBounds, NoncentralChiSquareOfLargeShapes) {
  for (float NU : {1e5f, 1e6f, 1e7f}) {
    for (float Theta : {0.0f, 1e4f, 1e6f}) {
      const numlib::PreparedNoncentralChiSquareCdf X = numlib::prepareNoncentralChiSquareCdf(NU, Theta);
      const float mean = NU + Theta;
      const float sd = std::sqrt(2.0f * (NU + 2.0f * Theta));
      expectWithinNoise({"noncentral chi-square " + std::to_string(NU) + " " + std::to_string(Theta),
                         [&X](float y) { return numlib::evaluate(X, y).value; },
                         positions(mean - 12.0f * sd, mean + 12.0f * sd, 20000, {mean - sd, mean, mean + 2.0f * sd}),
                         numlib::largeShapeSeriesNoise(NU / 2.0, NU / 2.0 + Theta)});
    }
  }
}

TEST(NoiseBounds, NormalCdf) {
  numlib::NoiseBound normal;
  normal.noise = numlib::kNormalNoise;
  expectWithinNoise({"normal", [](float z) { return numlib::normalCdf(z); },
                     positions(-8.5f, 8.5f, 400000, {-1.0f, 1.0f, -4.0f, 4.0f, numlib::kNormalLowerTail}), normal});
}

// Φ(w) from erfcl in long double, in the smaller tail.
long double Phi(long double w) {
  const long double r = 0.70710678118654752440084436210484903928L;
  return w < 0 ? 0.5L * erfcl(-w * r) : 1.0L - 0.5L * erfcl(w * r);
}

TEST(NormalCdfSigns, TheComputedFunctionFollowsItsModel) {
  double worst = 0.0;
  for (int i = 0; i <= 200000; ++i) {
    const float z = -8.0f + 16.0f * (static_cast<float>(i) / 200000.0f) + 1.0f / 3.0f * 0x1p-12f;
    if (std::fabs(z) > 8.0f) continue;
    // Far out normalCdf is clamped to [0, 1]; Φ is then outside by rounding only.
    const long double clamped = std::clamp(Phi(z), 0.0L, 1.0L);
    worst = std::max(worst, static_cast<double>(std::fabs(numlib::normalCdf(z) - clamped)));
  }
  EXPECT_LE(worst, numlib::kNormalSeriesError / 4.0) << worst;
}

TEST(NormalCdfSigns, CertainSignsAreTheSignsOfTheEvaluatedDifferences) {
  long double certain = 0;
  long double all = 0;
  for (float A : {0x1p-20f, 1e-5f, 0.001f, 0.025f, 0.3f, 0.49999997f, 0.5f, 0.50000006f, 0.7f, 0.975f, 0.99999f,
                  1.0f - 0x1p-20f}) {
    const numlib::NormalCdfSigns signs = numlib::normalCdfSigns(A);
    ASSERT_TRUE(signs.valid) << A;
    // Every multiple of 2^−20 within 2^−9 of the root, and a coarser grid over [−8, 9].
    std::vector<float> z;
    const float centre = std::round(static_cast<float>(signs.zStar) * 0x1p20f) * 0x1p-20f;
    for (int k = -2048; k <= 2048; ++k) z.push_back(centre + static_cast<float>(k) * 0x1p-20f);
    for (int k = 0; k <= 17 * 256; ++k) z.push_back(-8.0f + static_cast<float>(k) / 256.0f);
    for (float u : z) {
      const double d = static_cast<double>(static_cast<float>(A - numlib::normalCdf(u)));
      const numlib::KnownSign k = numlib::knownSign(signs, u);
      ++all;
      if (k == numlib::KnownSign::Unknown) continue;
      ++certain;
      EXPECT_TRUE(k == numlib::KnownSign::Positive ? d > 0.0 : d < 0.0) << A << " " << u << " " << d;
    }
  }
  // Nearly every position is decided without evaluating normalCdf.
  EXPECT_GT(certain / all, 0.999L);
  EXPECT_FALSE(numlib::normalCdfSigns(0x1p-21f).valid);
  EXPECT_FALSE(numlib::normalCdfSigns(1.0f).valid);
}

}  // namespace
