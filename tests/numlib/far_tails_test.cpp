// Far tails of the Student and Fisher-Snedecor distributions, where the beta argument X
// lies so close to 1 that its single-precision value no longer carries the tail: the
// distribution functions take the tail from the complement W formed in double, and the
// quantiles find fractiles out there, or NaN where the fractile lies beyond the largest
// float.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numlib/beta_complement.h"
#include "numlib/noncentral_quantiles.h"
#include "numlib/noncentral_snedecor_cdf.h"
#include "numlib/noncentral_student_cdf.h"
#include "numlib/snedecor_cdf.h"
#include "numlib/snedecor_quantile.h"
#include "numlib/student_cdf.h"
#include "numlib/student_quantile.h"
#include "stated_digits.h"

namespace {

using numlib_test::within;

constexpr float kLargest = std::numeric_limits<float>::max();

// Relative error allowed for a tail computed by the library: its series, log-power and
// log-gamma constants in double precision stay far below it.
constexpr double kTailRelative = 1e-6;
// Absolute error of a distribution value formed from 1 − tail in double (F near 1, and
// Student's F near 0, which is ½ − ½·(1 − tail)).
constexpr double kNearOne = 2.3e-16;

// Reference: mpmath (50 digits), P(T < −t) = ½·I_W(Nu/2, ½) with W = Nu/(t² + Nu) formed
// exactly from the single-precision t and Nu; the last column is t = the largest float.
TEST(FarTails, StudentOnSmallDegreesOfFreedom) {
  const float ts[] = {100, 1e3f, 1e6f, 1e12f, 1e20f, 1e30f, kLargest};
  struct Row {
    float Nu;
    double lower[7];
  };
  const Row rows[] = {
      {0.01f,
       {0.46342283973562743, 0.45287404939021353, 0.42264665497595241, 0.36810984905258817, 0.3061804374147632,
        0.24320776762263382, 0.19982924577219153}},
      {0.1f,
       {0.26334910310358431, 0.20918568170539535, 0.10484119232377812, 0.02633491631477589, 0.0041738028344913645,
        0.00041738026933673693, 5.8525881144940414e-5}},
      {0.5f,
       {0.032069857021536655, 0.010141454540857095, 0.00032070097541419885, 3.207009760710185e-7,
        3.2070097220065849e-11, 3.2070097300135438e-16, 1.7385235231236434e-20}},
      {1,
       {0.0031829927649082551, 0.00031830978008055894, 3.1830988618368457e-7, 3.1830988748758797e-13,
        3.1830987980458141e-21, 3.1830988139403348e-31, 9.3542873830572576e-40}},
      {2,
       {4.9992501249781289e-5, 4.9999925000125e-7, 4.9999999999925e-13, 5.0000000409600003e-25, 4.9999997995912326e-41,
        4.9999998495253412e-61, 4.3180847923030273e-78}},
      {5,
       {9.4800071123118137e-10, 9.4900655659898573e-15, 9.4901672454606804e-30, 9.4901674399209884e-60,
        9.4901662946060293e-100, 9.4901665315475378e-150, 2.0800643491551e-192}},
  };
  for (const Row& row : rows) {
    for (int i = 0; i < 7; ++i) {
      const float t = ts[i];
      const double tail = row.lower[i];
      EXPECT_TRUE(within(numlib::studentCdf(-t, row.Nu), tail, kNearOne + kTailRelative * tail)) << -t << " " << row.Nu;
      EXPECT_TRUE(within(1.0 - numlib::studentCdf(t, row.Nu), tail, kNearOne + kTailRelative * tail))
          << t << " " << row.Nu;
    }
  }
}

// Reference: mpmath (50 digits), 1 − F(y) = I_W(N2/2, N1/2) with W = N2/(N1·y + N2)
// formed exactly from the single-precision arguments; the last column is y = the largest
// float.
TEST(FarTails, SnedecorOnSmallDegreesOfFreedom) {
  const float ys[] = {1e4f, 1e6f, 1e12f, 1e20f, 1e30f, kLargest};
  struct Row {
    float N1, N2;
    double upper[6];
  };
  const Row rows[] = {
      {1,
       0.1f,
       {0.52669820620716863, 0.41837136341079071, 0.2096823846904992, 0.083476059637636991, 0.026397447408825003,
        0.0098848471078954647}},
      {2,
       0.5f,
       {0.070710236183821721, 0.022360678377455629, 0.00070710678191058068, 7.071067776437875e-6, 2.2360679690880004e-8,
        1.6463612944894937e-10}},
      {1,
       1,
       {0.0063659855298165103, 0.00063661956016111788, 6.3661977367116643e-7, 6.3661976598837205e-11,
        6.3661976757782414e-16, 3.4511228040922709e-20}},
      {5,
       2,
       {9.9993000419976901e-5, 9.9999930000042e-7, 1.0000000040953e-12, 9.9999997995912306e-21, 9.9999998495253401e-31,
        2.9387360522180373e-39}},
      {0.5f,
       3,
       {2.8007937534563485e-6, 2.8025406693447158e-9, 2.8025583425593835e-18, 2.8025582411095319e-30,
        2.8025582621010198e-45, 4.4647333977832007e-58}},
      {10,
       1,
       {0.0077820250090285754, 0.0007782166252590158, 7.7821676952570737e-7, 7.7821676013398882e-11,
        7.782167620769669e-16, 4.2187216780106522e-20}},
  };
  for (const Row& row : rows) {
    for (int i = 0; i < 6; ++i) {
      const double tail = row.upper[i];
      EXPECT_TRUE(within(1.0 - numlib::snedecorCdf(ys[i], row.N1, row.N2), tail, kNearOne + kTailRelative * tail))
          << ys[i] << " " << row.N1 << " " << row.N2;
    }
  }
}

// Calls whose answers rounding the beta argument to single precision had made plainly
// wrong (−1831.787, 164.6306, −41.1374, 318.39 and 0 before). Reference: the root of the
// exact distribution function by mpmath (50 digits, bisection on ln W), at the
// single-precision arguments and the level the search aims at: A, or 1 − A rounded to
// single precision for A < 0.5 (which is why Nu = 1, A = 0.999 gives 318.31294 and not
// scipy's 318.30884 for the decimal 0.999). A fractile beyond 128 ends at its best
// single-precision value below the root, and the tail's relative error (kTailRelative)
// moves the root by that error divided by Nu: the allowed relative error is the sum.
TEST(FarTails, ValuesLostToTheRoundedBetaArgument) {
  struct Quantile {
    float Nu, A;
    double fractile;
  };
  const Quantile quantiles[] = {
      {0.1f, 0.05f, -1642927454.9607963}, {0.5f, 0.975f, 164.55798735326827},       {0.5f, 0.05f, -41.135980474234618},
      {1, 0.999f, 318.312937165297},      {0.1f, 0.99994f, 2.6437676528099327e+38},  // near the top of the float range
  };
  for (const Quantile& q : quantiles) {
    const numlib::Counted<float> t = numlib::studentQuantileCounted(q.Nu, q.A);
    const double allowed = (kTailRelative / q.Nu + 2.4e-7) * std::fabs(q.fractile);
    EXPECT_TRUE(within(t.value, q.fractile, allowed)) << q.Nu << " " << q.A;
    EXPECT_LT(t.work, 6000) << q.Nu << " " << q.A;
  }
  // Reference: mpmath, ½·I_W(0.005, ½) at W = 0.01/(1E60 + 0.01) (the single-precision
  // arguments).
  EXPECT_TRUE(within(numlib::studentCdf(-1e30f, 0.01f), 0.24320776762263382, kTailRelative * 0.2432));
  // The same kind of fractile for Snedecor, N2/2 = 0.05 amplifying the tail's error 20
  // times. Reference: mpmath as above.
  EXPECT_TRUE(within(numlib::snedecorQuantile(1, 0.1f, 0.99f), 2.69927312494e38, 20 * kTailRelative * 2.7e38));
}

// Where the fractile lies beyond the largest float, the quantile has no value. Reference:
// mpmath, the distribution function at the largest float stays below the level: 0.5 + 6E−29
// for Nu = 1E−30 (target 0.95), 0.50004815955093793 for Nu = 1E−6 (target 0.99),
// 0.50002218021752480 for N1 = N2 = 1E−6 (target 0.8); for Nu = 0.1 at A = 0.99995 the
// fractile is 1.64E39. (Before, the first three gave 0, 5.79 and 33554430: the values where
// the single-precision beta argument reached 1.)
TEST(FarTails, NoFractileBeyondTheLargestFloat) {
  struct Student {
    float Nu, A;
    double atLargest;
  };
  const Student students[] = {{1e-30f, 0.05f, 0.5}, {1e-6f, 0.99f, 0.50004815955093793}};
  for (const Student& s : students) {
    EXPECT_TRUE(within(numlib::studentCdf(kLargest, s.Nu), s.atLargest, kTailRelative * 0.5)) << s.Nu;
    const numlib::Counted<float> t = numlib::studentQuantileCounted(s.Nu, s.A);
    EXPECT_TRUE(std::isnan(t.value)) << s.Nu << " " << s.A << " gave " << t.value;
    EXPECT_LT(t.work, 6000) << s.Nu << " " << s.A;
  }
  EXPECT_TRUE(std::isnan(numlib::studentQuantile(0.1f, 0.99995f)));
  EXPECT_TRUE(std::isnan(numlib::studentQuantile(0.1f, 1.0f - 0.99995f)));

  EXPECT_TRUE(within(numlib::snedecorCdf(kLargest, 1e-6f, 1e-6f), 0.50002218021752480, kTailRelative * 0.5));
  const numlib::Counted<float> y = numlib::snedecorQuantileCounted(1e-6f, 1e-6f, 0.8f);
  EXPECT_TRUE(std::isnan(y.value)) << y.value;
  EXPECT_LT(y.work, 6000);
}

// Consecutive floats from 1000 below to 1000 above the position where W reaches
// kStudentComplement (t² = Nu): F must not fall there by more than the rounding of its
// central form ½ ± ½·I_X, a few units of 2^−52 of the terms of I_X's exponent (7E−15 at
// Nu = 200, where F(−14.142) reads 0 or 7E−15 and the tail form gives 3.1E−32 just past
// it), or a search could meet a false crossing at a level the quantile does not refuse
// (studentQuantile refuses the levels within that error). The walk must really pass the
// switch, which the first and last W confirm.
TEST(FarTails, StudentStaysMonotoneAcrossTheSwitch) {
  for (float Nu : {0.01f, 0.5f, 1.0f, 3.0f, 10.0f, 30.0f, 200.0f, 5000.0f}) {
    const double c = numlib::kStudentComplement;
    float t = static_cast<float>(std::sqrt(Nu * (1.0 - c) / c));
    for (int i = 0; i < 1000; ++i) t = std::nextafter(t, 0.0f);
    const auto W = [Nu](float u) { return Nu / (static_cast<double>(u) * u + Nu); };
    EXPECT_GT(W(t), c) << Nu;
    const double rounding = 0x1p-50 * (2.0 + Nu / 2.0 * std::log(2.0) + 0.5 * std::log(2.0));
    double upper = numlib::studentCdf(t, Nu);
    double lower = numlib::studentCdf(-t, Nu);
    for (int i = 0; i < 2000; ++i) {
      t = std::nextafter(t, kLargest);
      const double nextUpper = numlib::studentCdf(t, Nu);
      const double nextLower = numlib::studentCdf(-t, Nu);
      ASSERT_GE(nextUpper, upper - rounding) << "Nu " << Nu << " at t = " << t;
      ASSERT_LE(nextLower, lower + rounding) << "Nu " << Nu << " at t = " << -t;
      upper = nextUpper;
      lower = nextLower;
    }
    EXPECT_LT(W(t), c) << Nu;
  }
}

TEST(FarTails, SnedecorStaysMonotoneAcrossTheSwitch) {
  struct Degrees {
    float N1, N2;
  };
  const Degrees cases[] = {{1, 1}, {2, 0.5f}, {5, 10}, {30, 3}, {0.5f, 50}, {1e-3f, 0.2f}};
  for (const Degrees& d : cases) {
    const double c = numlib::kSmallComplement;
    float y = static_cast<float>(d.N2 * (1.0 - c) / (c * d.N1));
    for (int i = 0; i < 1000; ++i) y = std::nextafter(y, 0.0f);
    const auto W = [&d](float u) { return numlib::snedecorComplement(u, d.N1, d.N2); };
    EXPECT_GT(W(y), c) << d.N1 << " " << d.N2;
    double F = numlib::snedecorCdf(y, d.N1, d.N2);
    for (int i = 0; i < 2000; ++i) {
      y = std::nextafter(y, kLargest);
      const double next = numlib::snedecorCdf(y, d.N1, d.N2);
      ASSERT_GE(next, F) << d.N1 << " " << d.N2 << " at y = " << y;
      F = next;
    }
    EXPECT_LT(W(y), c) << d.N1 << " " << d.N2;
  }
}

// The noncentral Snedecor mixture sums its central values at the same beta argument.
// Reference: mpmath (30 digits), 1 − F = Σ_j e^(−λ)·λ^j/j!·I_W(N2/2, N1/2 + j), λ = Θ/2,
// with W = N2/(N1·y + N2) formed exactly from the single-precision arguments. The mixture
// drops terms below 1E−12, which bounds its absolute error at about 1E−12. (Before, each
// of these gave a tail of 0 or below: X had rounded to 1.)
TEST(FarTails, NoncentralSnedecorOnSmallDegreesOfFreedom) {
  struct Case {
    float y, N1, N2, Theta;
    double upper;
  };
  const Case cases[] = {
      {1e6f, 1, 0.1f, 1, 0.43636673570132649},       {1e10f, 2, 0.5f, 4, 0.0030550730759518811},
      {1e20f, 5, 1, 1, 8.3256575037772086e-11},      {kLargest, 2, 0.1f, 10, 0.011356184995205739},
      {1e4f, 1, 1, 4, 0.016091320331341229},         {1e12f, 3, 0.2f, 0.5f, 0.051817837360695998},
      {1e30f, 1, 0.5f, 37.5f, 6.083905236064456e-8},
  };
  for (const Case& c : cases) {
    const double F = numlib::noncentralSnedecorCdf(c.y, c.N1, c.N2, c.Theta);
    EXPECT_TRUE(within(1.0 - F, c.upper, 2e-12 + kTailRelative * c.upper))
        << c.y << " " << c.N1 << " " << c.N2 << " " << c.Theta;
  }
}

// Reference: the single-precision y at which the mpmath mixture above first reaches A
// (bisection on ln y). Before, the first two stopped where X rounded to 1 (8388607.5 and
// 2581109) and the third was 10137.19; the last gave 3355443 where mpmath puts F at the
// largest float at 0.98969, below the level.
TEST(FarTails, NoncentralSnedecorQuantiles) {
  struct Case {
    float N1, N2, Theta, A;
    double fractile;
  };
  const Case cases[] = {
      {2, 0.5f, 1, 0.99f, 38547502.0}, {1, 1, 4, 0.999f, 2589969.875}, {5, 0.5f, 10, 0.9f, 10167.4301757813}};
  for (const Case& c : cases) {
    const numlib::Counted<float> y = numlib::noncentralSnedecorQuantileCounted(c.N1, c.N2, c.Theta, c.A);
    const double allowed = (kTailRelative / (c.N2 / 2.0) + 2.4e-7) * c.fractile;
    EXPECT_TRUE(within(y.value, c.fractile, allowed)) << c.N1 << " " << c.N2 << " " << c.Theta << " " << c.A;
    EXPECT_LT(y.work, 6000);
  }
  EXPECT_TRUE(within(numlib::noncentralSnedecorCdf(kLargest, 1, 0.1f, 1), 0.989689976767985, 1e-6));
  EXPECT_TRUE(std::isnan(numlib::noncentralSnedecorQuantile(1, 0.1f, 1, 0.99f)));
}

// The mixture adds dozens of terms near 1 in double; where its tail is as small as 1E−9
// (N1 = 5, N2 = 10, Θ = 10 at the switch) that rounding, a few units of 2^−53, is as large
// as the change from one float y to the next. No fall beyond that rounding is allowed: it
// lies far inside the spacing of any single-precision level a search aims at.
TEST(FarTails, NoncentralSnedecorStaysMonotoneAcrossTheSwitch) {
  constexpr double kSumRounding = 4 * 0x1p-53;
  struct Parameters {
    float N1, N2, Theta;
  };
  const Parameters cases[] = {{1, 1, 1}, {2, 0.5f, 4}, {5, 10, 10}, {30, 3, 37.5f}, {1, 0.1f, 0.5f}};
  for (const Parameters& p : cases) {
    const double c = numlib::kSmallComplement;
    float y = static_cast<float>(p.N2 * (1.0 - c) / (c * p.N1));
    for (int i = 0; i < 1000; ++i) y = std::nextafter(y, 0.0f);
    const auto W = [&p](float u) { return numlib::snedecorComplement(u, p.N1, p.N2); };
    EXPECT_GT(W(y), c) << p.N1 << " " << p.N2 << " " << p.Theta;
    double F = numlib::noncentralSnedecorCdf(y, p.N1, p.N2, p.Theta);
    for (int i = 0; i < 2000; ++i) {
      y = std::nextafter(y, kLargest);
      const double next = numlib::noncentralSnedecorCdf(y, p.N1, p.N2, p.Theta);
      ASSERT_GE(next, F - kSumRounding) << p.N1 << " " << p.N2 << " " << p.Theta << " at y = " << y;
      F = next;
    }
    EXPECT_LT(W(y), c) << p.N1 << " " << p.N2 << " " << p.Theta;
  }
}

// The noncentral Student function takes the complement of its beta argument in single
// precision, which keeps the tail's relative precision until the complement
// NU/(t² + NU) falls below the smallest normal float; from there it is kept in double.
// Reference: mpmath (40 digits), Φ(−δ) + ½·Σ_j [P_j·I_x(j + ½, NU/2) + δ/√2·Q_j·I_x(j + 1,
// NU/2)] with Poisson weights P_j and half-integer weights Q_j of mean δ²/2, each
// I_x = 1 − I_W(NU/2, ·) at the exact W (t < 0 through 1 − F(−t; NU, −δ)). The library's
// half-integer weights carry log-gamma rounding, about 1E−8 absolute, besides the tail's
// relative error. (Before, the first two gave 0.99869 and 0.00077: the complement had
// rounded to 0.)
TEST(FarTails, NoncentralStudentBeyondTheSmallestNormalComplement) {
  struct Case {
    float t, NU, delta;
    double value;
  };
  const Case cases[] = {
      {1e30f, 0.01f, 1, 0.58830153266317205},
      {-1e30f, 0.01f, 1, 0.076794202995894884},
      {kLargest, 0.1f, -1, 0.99998230427756421},
      {-kLargest, 0.1f, -1, 0.00010439077777856566},
  };
  for (const Case& c : cases) {
    const double tail = std::fmin(c.value, 1.0 - c.value);
    EXPECT_TRUE(within(numlib::noncentralStudentCdf(c.t, c.NU, c.delta), c.value, 2e-8 + kTailRelative * tail))
        << c.t << " " << c.NU << " " << c.delta;
  }
  // Reference: the t at which the mpmath function above reaches 0.995 (bisection on ln t):
  // 5.35506959469E21. With t·f(t) about 5E−4 there, the 1E−8 of the library's function
  // moves the root by about 2E−5 relative. (Before: 5.3427E21, where the complement
  // reached 0.)
  EXPECT_TRUE(within(numlib::noncentralStudentQuantile(0.1f, 1, 0.995f), 5.35506959469e21, 3e-5 * 5.355e21));
}

// As for the noncentral Snedecor mixture, falls within the rounding of the sums (a few
// units of 2^−53, the whole change from one float to the next where NU = 0.5 leaves a tail
// of 4E−9) are allowed, and no more.
TEST(FarTails, NoncentralStudentStaysMonotoneWhereTheComplementLeavesSinglePrecision) {
  constexpr double kSumRounding = 4 * 0x1p-53;
  struct Parameters {
    float NU, delta;
  };
  const Parameters cases[] = {{0.01f, 1}, {0.1f, -2}, {0.5f, 0.5f}};
  for (const Parameters& p : cases) {
    const double m = std::numeric_limits<float>::min();
    float t = static_cast<float>(std::sqrt(p.NU * (1.0 - m) / m));
    for (int i = 0; i < 1000; ++i) t = std::nextafter(t, 0.0f);
    const auto W = [&p](float u) { return p.NU / (static_cast<double>(u) * u + p.NU); };
    EXPECT_GT(W(t), m) << p.NU << " " << p.delta;
    double upper = numlib::noncentralStudentCdf(t, p.NU, p.delta);
    double lower = numlib::noncentralStudentCdf(-t, p.NU, p.delta);
    for (int i = 0; i < 2000; ++i) {
      t = std::nextafter(t, kLargest);
      const double nextUpper = numlib::noncentralStudentCdf(t, p.NU, p.delta);
      const double nextLower = numlib::noncentralStudentCdf(-t, p.NU, p.delta);
      ASSERT_GE(nextUpper, upper - kSumRounding) << p.NU << " " << p.delta << " at t = " << t;
      ASSERT_LE(nextLower, lower + kSumRounding) << p.NU << " " << p.delta << " at t = " << -t;
      upper = nextUpper;
      lower = nextLower;
    }
    EXPECT_LT(W(t), m) << p.NU << " " << p.delta;
  }
}

}  // namespace
