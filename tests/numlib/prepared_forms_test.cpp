// The prepared forms (the constants of fixed parameters computed once, evaluated at many
// positions) must give exactly what the plain functions give: the same double, bit for
// bit, and the same amount of work, at every position, including the edges where the
// plain functions return early. The quantiles, which search over the prepared forms, must
// give exactly what the same search over the plain functions gives.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include "numlib/numlib.h"
#include "numlib/quantile_search.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kDenormal = std::numeric_limits<float>::denorm_min();

// The same bits (any NaN matches any NaN) and the same work.
template <class T>
::testing::AssertionResult identical(const numlib::Counted<T>& prepared, const numlib::Counted<T>& plain) {
  const bool bothNaN = std::isnan(prepared.value) && std::isnan(plain.value);
  const bool sameBits = bothNaN || std::bit_cast<std::uint64_t>(static_cast<double>(prepared.value)) ==
                                       std::bit_cast<std::uint64_t>(static_cast<double>(plain.value));
  if (sameBits && prepared.work == plain.work) return ::testing::AssertionSuccess();
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "prepared %.17g (work %ld), plain %.17g (work %ld)",
                static_cast<double>(prepared.value), prepared.work, static_cast<double>(plain.value), plain.work);
  return ::testing::AssertionFailure() << buffer;
}

// Positions: the edges of each function's domain, both tails, both branches of the
// incomplete beta function (x below and above 0.5) and the arguments without a value.
const std::vector<float> kUnitPositions = {-kInf,      -0.5f, 0.0f, kDenormal,   1e-30f, 1e-6f, 0.01f,
                                           0.1f,       0.3f,  0.5f, 0.50000006f, 0.7f,   0.9f,  0.999f,
                                           0.9999999f, 1.0f,  1.5f, kInf,        kNaN};
const std::vector<float> kPositive = {-kInf, -2.0f, 0.0f,  kDenormal, 1e-30f, 1e-4f,   0.001f, 0.1f,  0.5f, 1.0f,
                                      2.5f,  7.0f,  19.5f, 60.0f,     400.0f, 1010.0f, 1e5f,   1e38f, kInf, kNaN};
const std::vector<float> kSigned = {-kInf,   -1e38f,     -300.0f, -40.0f,    -6.0f,  -1.5f, -0.2f,
                                    -1e-30f, -kDenormal, 0.0f,    kDenormal, 1e-30f, 0.2f,  1.0f,
                                    1.5f,    6.0f,       40.0f,   300.0f,    1e38f,  kInf,  kNaN};
// Arguments in double precision that no float holds: far below the smallest float, and
// between floats on both sides of 0.5.
const std::vector<double> kDoublePositions = {1e-300,     1e-62,       1e-40,      3.7e-20,    1e-9 / 3.0,
                                              0.3 + 1e-9, 0.5 + 1e-12, 0.7 + 1e-9, 1.0 - 1e-12};
// Shapes and degrees of freedom: small, fractional, whole, large, beyond the exact
// single-precision whole numbers, and invalid.
const std::vector<float> kShapes = {-1.0f, 0.0f,   1e-30f, 0.05f, 0.5f,  1.0f, 2.5f, 7.0f,
                                    30.0f, 250.0f, 1e4f,   3e7f,  1e38f, kInf, kNaN};
// Noncentralities: 0, so small that Θ/2 has no Poisson mode above 0, typical, the hard
// Θ = 1000, beyond the countable Poisson means, and invalid.
const std::vector<float> kThetas = {-1.0f, 0.0f, 1e-30f, 0.5f, 4.0f, 37.5f, 1000.0f, 2e7f, kInf, kNaN};
// δ: 0, so small that δ² rounds to 0, both signs, δ²/2 beyond the countable means, invalid.
const std::vector<float> kDeltas = {-5000.0f, -4.0f, -1.0f, -1e-23f, 0.0f,  1e-23f, 0.3f,
                                    1.0f,     4.0f,  30.0f, 5000.0f, -kInf, kInf,   kNaN};

TEST(PreparedForms, IncompleteBetaBothWaysRound) {
  for (float a : kShapes) {
    for (float b : kShapes) {
      const numlib::PreparedIncompleteBeta beta = numlib::prepareIncompleteBeta(a, b);
      const numlib::PreparedIncompleteBeta exchanged = numlib::exchangeShapes(beta);
      for (float x : kUnitPositions) {
        EXPECT_TRUE(identical(numlib::evaluate(beta, x), numlib::incompleteBetaCounted(x, a, b)))
            << x << " " << a << " " << b;
        EXPECT_TRUE(identical(numlib::evaluate(exchanged, x), numlib::incompleteBetaCounted(x, b, a)))
            << x << " " << b << " " << a;
      }
      for (double x : kDoublePositions) {
        EXPECT_TRUE(identical(numlib::evaluateDoubleArgument(beta, x), numlib::incompleteBetaDoubleArgument(x, a, b)))
            << x << " " << a << " " << b;
        EXPECT_TRUE(
            identical(numlib::evaluateDoubleArgument(exchanged, x), numlib::incompleteBetaDoubleArgument(x, b, a)))
            << x << " " << b << " " << a;
      }
    }
  }
}

TEST(PreparedForms, Binomial) {
  const std::vector<float> counts = {-1.0f,  0.0f,      0.5f, 1.0f, 3.0f,  7.5f, 10.0f,
                                     200.0f, 499500.0f, 1e6f, 3e7f, 1e38f, kInf, kNaN};
  for (float r : counts) {
    for (float n : counts) {
      const numlib::PreparedBinomialCdf binomial = numlib::prepareBinomialCdf(r, n);
      for (float p : kUnitPositions) {
        EXPECT_TRUE(identical(numlib::evaluate(binomial, p), numlib::binomialCdfCounted(r, n, p)))
            << r << " " << n << " " << p;
      }
    }
  }
}

TEST(PreparedForms, StudentAndSnedecor) {
  for (float Nu : kShapes) {
    const numlib::PreparedStudentCdf student = numlib::prepareStudentCdf(Nu);
    for (float t : kSigned) {
      EXPECT_TRUE(identical(numlib::evaluate(student, t), numlib::studentCdfCounted(t, Nu))) << t << " " << Nu;
    }
  }
  for (float N1 : kShapes) {
    for (float N2 : kShapes) {
      const numlib::PreparedSnedecorCdf snedecor = numlib::prepareSnedecorCdf(N1, N2);
      for (float y : kPositive) {
        EXPECT_TRUE(identical(numlib::evaluate(snedecor, y), numlib::snedecorCdfCounted(y, N1, N2)))
            << y << " " << N1 << " " << N2;
      }
    }
  }
}

TEST(PreparedForms, Gamma) {
  const std::vector<float> rates = {-1.0f, 0.0f, 1e-30f, 0.5f, 2.0f, 1e30f, kInf, kNaN};
  for (float r : kShapes) {
    for (float L : rates) {
      const numlib::PreparedGammaCdf gamma = numlib::prepareGammaCdf(r, L);
      for (float x : kPositive) {
        EXPECT_TRUE(identical(numlib::evaluate(gamma, x), numlib::gammaCdfCounted(x, r, L)))
            << x << " " << r << " " << L;
      }
    }
  }
}

TEST(PreparedForms, NoncentralChiSquareAndSnedecor) {
  for (float NU : kShapes) {
    for (float Theta : kThetas) {
      const numlib::PreparedNoncentralChiSquareCdf chiSquare = numlib::prepareNoncentralChiSquareCdf(NU, Theta);
      for (float y : kPositive) {
        EXPECT_TRUE(identical(numlib::evaluate(chiSquare, y), numlib::noncentralChiSquareCdfCounted(y, NU, Theta)))
            << y << " " << NU << " " << Theta;
      }
    }
  }
  const std::vector<float> degrees = {-1.0f, 0.0f, 0.5f, 1.0f, 4.0f, 20.0f, 250.0f, 3e7f, kInf, kNaN};
  for (float N1 : degrees) {
    for (float N2 : degrees) {
      for (float Theta : kThetas) {
        const numlib::PreparedNoncentralSnedecorCdf snedecor = numlib::prepareNoncentralSnedecorCdf(N1, N2, Theta);
        for (float y : kPositive) {
          EXPECT_TRUE(identical(numlib::evaluate(snedecor, y), numlib::noncentralSnedecorCdfCounted(y, N1, N2, Theta)))
              << y << " " << N1 << " " << N2 << " " << Theta;
        }
      }
    }
  }
}

TEST(PreparedForms, NoncentralStudentOnBothSidesOfZero) {
  for (float NU : kShapes) {
    for (float delta : kDeltas) {
      const numlib::PreparedNoncentralStudentCdf student = numlib::prepareNoncentralStudentCdf(NU, delta);
      for (float t : kSigned) {
        EXPECT_TRUE(identical(numlib::evaluate(student, t), numlib::noncentralStudentCdfCounted(t, NU, delta)))
            << t << " " << NU << " " << delta;
      }
    }
  }
}

// Along a search's path the positions are not round numbers: a dense walk over each
// distribution's bulk and tails for a few parameter sets.
TEST(PreparedForms, DenseWalksThroughTheBulk) {
  const numlib::PreparedStudentCdf student = numlib::prepareStudentCdf(5);
  const numlib::PreparedSnedecorCdf snedecor = numlib::prepareSnedecorCdf(5, 10);
  const numlib::PreparedIncompleteBeta beta = numlib::prepareIncompleteBeta(2, 3);
  const numlib::PreparedGammaCdf gamma = numlib::prepareGammaCdf(2.5f, 0.5f);
  const numlib::PreparedNoncentralChiSquareCdf ncx2 = numlib::prepareNoncentralChiSquareCdf(10, 1000);
  const numlib::PreparedNoncentralSnedecorCdf ncf = numlib::prepareNoncentralSnedecorCdf(4, 20, 100);
  const numlib::PreparedNoncentralStudentCdf nct = numlib::prepareNoncentralStudentCdf(10, 1);
  const numlib::PreparedNoncentralStudentCdf nctNegative = numlib::prepareNoncentralStudentCdf(3.5f, -2.5f);
  for (int i = 0; i <= 400; ++i) {
    const float u = static_cast<float>(i) * 0.0371f;  // 0 to about 15
    const float s = u - 7.0f;
    EXPECT_TRUE(identical(numlib::evaluate(student, s), numlib::studentCdfCounted(s, 5))) << s;
    EXPECT_TRUE(identical(numlib::evaluate(snedecor, u), numlib::snedecorCdfCounted(u, 5, 10))) << u;
    EXPECT_TRUE(identical(numlib::evaluate(beta, u / 15.0f), numlib::incompleteBetaCounted(u / 15.0f, 2, 3))) << u;
    EXPECT_TRUE(identical(numlib::evaluate(gamma, u), numlib::gammaCdfCounted(u, 2.5f, 0.5f))) << u;
    const float y = 850.0f + 0.8f * static_cast<float>(i);
    EXPECT_TRUE(identical(numlib::evaluate(ncx2, y), numlib::noncentralChiSquareCdfCounted(y, 10, 1000))) << y;
    EXPECT_TRUE(identical(numlib::evaluate(ncf, 4.0f * u), numlib::noncentralSnedecorCdfCounted(4.0f * u, 4, 20, 100)))
        << u;
    EXPECT_TRUE(identical(numlib::evaluate(nct, s), numlib::noncentralStudentCdfCounted(s, 10, 1))) << s;
    EXPECT_TRUE(
        identical(numlib::evaluate(nctNegative, 2.0f * s), numlib::noncentralStudentCdfCounted(2.0f * s, 3.5f, -2.5f)))
        << s;
  }
}

// The quantiles against the same searches run over the plain distribution functions, with
// each quantile's own start, first step and tolerance.
const std::vector<float> kLevels = {-0.5f, 0.0f,        kDenormal, 1e-30f, 1e-7f,  0.0005f,    0.01f, 0.05f, 0.25f,
                                    0.5f,  0.50000006f, 0.75f,     0.95f,  0.999f, 0.9999999f, 1.0f,  kNaN};

template <class Cdf>
numlib::Counted<float> searchOver(Cdf cdf, float A, float start, float step, float tolerance,
                                  numlib::StopRule rule = numlib::StopRule::Below, bool positive = true,
                                  float minimumStep = 0.0f) {
  numlib::QuantileSearch q;
  q.start = start;
  q.step = step;
  q.tolerance = tolerance;
  q.stopRule = rule;
  q.positiveSupport = positive;
  q.minimumStep = minimumStep;
  return numlib::findQuantile(cdf, A, q);
}

// normalQuantile keeps Φ at the whole positions of its walk; the search must still give
// exactly what the search over normalCdf gives, for levels on both sides of Φ at those
// positions (where the crossing moves from one whole interval to the next), at Φ(−8), at 1
// and at levels with no value.
TEST(PreparedForms, NormalQuantile) {
  std::vector<float> levels = kLevels;
  for (int k = -8; k <= 8; ++k) {
    const float atWhole = static_cast<float>(numlib::normalCdf(static_cast<float>(k)));
    levels.insert(levels.end(), {atWhole, std::nextafter(atWhole, 0.0f), std::nextafter(atWhole, 2.0f)});
  }
  for (int i = 1; i < 1000; ++i) levels.push_back(static_cast<float>(i) / 1000.0f);
  numlib::SearchSettings s;
  s.start = -8.0f;
  s.step = 1.0f;
  s.tolerance = 1e-6f;
  s.differences = numlib::Differences::Single;
  s.trend = numlib::Trend::Rising;
  s.maxEvaluations = 200;
  for (float A : levels) {
    if (!(A > 0.0f && A <= 1.0f)) {
      EXPECT_TRUE(std::isnan(numlib::normalQuantile(A))) << A;
      continue;
    }
    const numlib::SearchResult r = numlib::stepHalvingSearch(numlib::normalCdf, A, s);
    const numlib::Counted<float> expected{r.usable() ? r.position : kNaN, r.evaluations};
    EXPECT_TRUE(identical(numlib::normalQuantileCounted(A), expected)) << A;
  }
}

TEST(PreparedForms, BetaAndSnedecorQuantiles) {
  const std::vector<float> shapes = {0.3f, 1.0f, 2.0f, 7.5f, 40.0f};
  for (float a : shapes) {
    for (float b : shapes) {
      for (float A : kLevels) {
        if (!(A >= 0.0f && A <= 1.0f)) continue;  // no search: NaN at once
        const numlib::Counted<float> x = searchOver([a, b](float u) { return numlib::incompleteBeta(u, a, b); }, A,
                                                    0.0f, 0.1f, 1e-6f, numlib::StopRule::AtOrBelow);
        const numlib::Counted<double> expected{static_cast<double>(x.value), x.work};
        EXPECT_TRUE(identical(numlib::betaQuantileCounted(a, b, A), expected)) << a << " " << b << " " << A;
      }
    }
  }
  for (float N1 : shapes) {
    for (float N2 : shapes) {
      for (float A : kLevels) {
        if (!(A > 0.0f && A < 1.0f)) continue;
        const numlib::Counted<float> y =
            searchOver([N1, N2](float u) { return numlib::snedecorCdf(u, N1, N2); }, A, 0.01f, 10.0f, 1e-4f);
        EXPECT_TRUE(identical(numlib::snedecorQuantileCounted(N1, N2, A), y)) << N1 << " " << N2 << " " << A;
      }
    }
  }
}

TEST(PreparedForms, StudentQuantile) {
  for (float Nu : {0.3f, 1.0f, 2.0f, 5.0f, 30.0f, 1e4f}) {
    for (float A : kLevels) {
      if (!(A > 0.0f && A < 1.0f) || A == 0.5f) continue;
      const float B = A < 0.5f ? 1.0f - A : A;
      const numlib::Counted<float> t0 = numlib::normalQuantileCounted(B);
      const numlib::Counted<float> t = searchOver([Nu](float u) { return numlib::studentCdf(u, Nu); }, B, t0.value,
                                                  t0.value, 1e-5f, numlib::StopRule::Below, false, 1e-5f);
      const numlib::Counted<float> expected{A > 0.5f ? t.value : 0.0f + -t.value, t0.work + t.work};
      EXPECT_TRUE(identical(numlib::studentQuantileCounted(Nu, A), expected)) << Nu << " " << A;
    }
  }
}

// Both variants search from half the Wilson–Hilferty value, or from half of the lower
// bound 2·(A·Γ(Nu/2 + 1))^(2/Nu) where that value is not positive or far too small.
TEST(PreparedForms, ChiSquareQuantile) {
  for (float Nu : {0.2f, 0.5f, 1.0f, 2.0f, 7.0f, 50.0f, 100.0f, 150.0f, 5000.0f}) {
    for (float A : kLevels) {
      if (!(A > 0.0f && A < 1.0f)) continue;
      const numlib::Counted<float> z = numlib::normalQuantileCounted(A);
      const double cn = static_cast<double>(0.22222222f) / Nu;
      const float x0 = static_cast<float>(Nu * std::pow(1.0 - cn + z.value * std::sqrt(cn), 3.0));
      const float shape = Nu / 2.0f;
      const double low = 2.0 * std::exp((std::log(static_cast<double>(A)) + numlib::logGamma(shape + 1.0f)) / shape);
      float start = x0 / 2.0f;
      float tolerance = 1e-5f;
      if (!(x0 > 0.0f) || !std::isfinite(x0) || (std::isfinite(low) && start < low / 2048.0)) {
        start = static_cast<float>(low / 2.0);
        tolerance = std::fmin(1e-5f, start * 0x1p-20f);
      }
      const numlib::Counted<float> x =
          searchOver([shape](float u) { return numlib::gammaCdf(u, shape, 0.5f); }, A, start, start, tolerance);
      const numlib::Counted<float> expected{x.value, z.work + x.work};
      EXPECT_TRUE(
          identical(numlib::chiSquareQuantileCounted(Nu, A, numlib::ChiSquareVariant::AlwaysSearched), expected))
          << Nu << " " << A;
      if (Nu <= 100.0f) {
        EXPECT_TRUE(identical(numlib::chiSquareQuantileCounted(Nu, A, numlib::ChiSquareVariant::WilsonHilfertyAbove100),
                              expected))
            << Nu << " " << A;
      }
    }
  }
}

TEST(PreparedForms, NoncentralChiSquareAndSnedecorQuantiles) {
  for (float NU : {0.5f, 2.0f, 5.0f, 10.0f}) {
    for (float Theta : {0.0f, 1.0f, 4.0f, 100.0f, 1000.0f}) {
      for (float A : kLevels) {
        if (!(A > 0.0f && A < 1.0f)) continue;
        const numlib::Counted<float> y = searchOver(
            [NU, Theta](float u) { return numlib::noncentralChiSquareCdf(u, NU, Theta); }, A, 0.001f, 10.0f, 1e-4f);
        EXPECT_TRUE(identical(numlib::noncentralChiSquareQuantileCounted(NU, Theta, A), y))
            << NU << " " << Theta << " " << A;
        const float N2 = 2.0f * NU + 3.0f;
        const numlib::Counted<float> f =
            searchOver([NU, N2, Theta](float u) { return numlib::noncentralSnedecorCdf(u, NU, N2, Theta); }, A, 0.001f,
                       10.0f, 1e-4f);
        EXPECT_TRUE(identical(numlib::noncentralSnedecorQuantileCounted(NU, N2, Theta, A), f))
            << NU << " " << N2 << " " << Theta << " " << A;
      }
    }
  }
}

// Start ten spreads below the mean (NU > 2), ten times the mean on the other side of 0
// (1 < NU ≤ 2), or δ − 10·(1 + |δ|) (NU ≤ 1).
TEST(PreparedForms, NoncentralStudentQuantile) {
  for (float NU : {0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 10.0f, 60.0f}) {
    for (float delta : {-3.0f, -0.5f, 0.0f, 1.0f, 4.0f}) {
      for (float A : kLevels) {
        if (!(A > 0.0f && A < 1.0f)) continue;
        float start;
        float step;
        if (NU > 1.0f) {
          const float c =
              static_cast<float>(std::exp(numlib::logGamma((NU - 1.0f) / 2.0f) - numlib::logGamma(NU / 2.0f)));
          const double mean = std::sqrt(NU / 2.0) * delta * c;
          if (NU <= 2.0f) {
            start = static_cast<float>(-10.0 * mean);
            step = std::fabs(start);
          } else {
            const double ratio = NU / (NU - 2.0);
            const float V =
                static_cast<float>(ratio + (NU / 2.0) * delta * delta * (ratio - static_cast<double>(c) * c));
            start = static_cast<float>(mean - 10.0 * std::sqrt(static_cast<double>(V)));
            step = static_cast<float>(10.0 * std::sqrt(static_cast<double>(V)));
          }
        } else {
          const double spread = 1.0 + std::fabs(static_cast<double>(delta));
          start = static_cast<float>(delta - 10.0 * spread);
          step = static_cast<float>(10.0 * spread);
        }
        const numlib::Counted<float> t =
            searchOver([NU, delta](float u) { return numlib::noncentralStudentCdf(u, NU, delta); }, A, start, step,
                       1e-4f, numlib::StopRule::Below, false, 1.0f);
        EXPECT_TRUE(identical(numlib::noncentralStudentQuantileCounted(NU, delta, A), t))
            << NU << " " << delta << " " << A;
      }
    }
  }
}

}  // namespace
