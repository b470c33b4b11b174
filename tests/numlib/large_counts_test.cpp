// Counts on both sides of 2^24. From there on the single-precision counters of the series
// stopped counting, and a + b and the mixture shapes rounded: the results were nonsense that
// looked like values (studentCdf(1, 16777216) gave 0.50012, a noncentral Snedecor
// "probability" 396.3). Every function either gives its value to its usual accuracy or
// has none (NaN), which the callers show as such.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "numlib/numlib.h"
#include "quantile_check.h"
#include "stated_digits.h"

namespace {

using numlib_test::lowerEndBelow;
using numlib_test::within;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct Case {
  const char* what;
  double value;
  double reference;  // kNone: no value
  double allowed;
};

// hypergeometricCdf floors its arguments in place.
double hypergeometric(float r, float n, float N, float K) { return numlib::hypergeometricCdf(r, n, N, K); }

// References: mpmath 1.2.1 at 30 to 40 digits (betainc for Student and Snedecor at the
// single-precision arguments; the noncentral Snedecor as the Poisson sum of betainc; the
// noncentral Student as the integral of Φ(t·s − δ) over the density of s = √(χ²/NU));
// scipy 1.10.1 special.gammainc and stats.ncx2.cdf where mpmath's series do not converge
// at these shapes; exact fractions for the hypergeometric value; 0.5 by symmetry for the
// binomial with odd n at (n − 1)/2 and for I_0.5(a, a). Near 2^24 the log-gamma constants
// (about s·ln s, 2.8E8) keep about 3E−8 relative (the hypergeometric term is formed from
// five of them), and the single-precision beta argument
// 1/(1 + Nu) carries 6E−8.
TEST(LargeCounts, AValueToItsAccuracyOrNone) {
  const Case cases[] = {
      {"studentCdf(1, 16777215)", numlib::studentCdf(1, 16777215.0f), 0.84134473885725309, 2e-8},
      {"studentCdf(1, 16777216)", numlib::studentCdf(1, 16777216.0f), 0.84134473885725352, 2e-8},
      {"studentCdf(1, 2E7)", numlib::studentCdf(1, 2e7f), 0.84134474001927491, 2e-8},
      {"studentCdf(1, 2^25)", numlib::studentCdf(1, 33554432.0f), kNone, 0},
      {"snedecorCdf(1, 5, 2^24)", numlib::snedecorCdf(1, 5, 16777216.0f), 0.58411977663329004, 2e-8},
      {"snedecorCdf(1, 5, 2^25 - 2)", numlib::snedecorCdf(1, 5, 33554430.0f), kNone, 0},
      {"noncentralSnedecorCdf(1, 1, 2^24, 2)", numlib::noncentralSnedecorCdf(1, 1, 16777216.0f, 2), 0.3314742425745856,
       5e-8},
      {"noncentralSnedecorCdf(1, 1, 2^25 - 2, 2)", numlib::noncentralSnedecorCdf(1, 1, 33554430.0f, 2), kNone, 0},
      {"noncentralStudentCdf(1, 2^24, 1)", numlib::noncentralStudentCdf(1, 16777216.0f, 1), 0.49999999405529685, 2e-8},
      {"noncentralStudentCdf(1, 4E7, 1)", numlib::noncentralStudentCdf(1, 4e7f, 1), kNone, 0},
      {"gammaCdf(2^24, 2^24, 1)", numlib::gammaCdf(16777216.0f, 16777216.0f, 1), 0.5000324660059028, 3e-8},
      {"gammaCdf(2^24 + 2, 2^24 + 2, 1)", numlib::gammaCdf(16777218.0f, 16777218.0f, 1), kNone, 0},
      {"incompleteBeta(0.5, 2^23, 2^23)", numlib::incompleteBeta(0.5f, 8388608.0f, 8388608.0f), 0.5, 3e-8},
      {"incompleteBeta(0.5, 2^23 + 1, 2^23 + 1)", numlib::incompleteBeta(0.5f, 8388609.0f, 8388609.0f), kNone, 0},
      {"binomialCdf(2^23 - 1, 2^24 - 1, 0.5)", numlib::binomialCdf(8388607.0f, 16777215.0f, 0.5f), 0.5, 3e-8},
      {"binomialCdf(2^23 - 1, 2^24, 0.5)", numlib::binomialCdf(8388607.0f, 16777216.0f, 0.5f), kNone, 0},
      {"hypergeometricCdf(1, 3, 2^24 - 1, 2^23 - 1)", hypergeometric(1, 3, 16777215.0f, 8388607.0f), 0.5000000447034889,
       6e-8},
      {"hypergeometricCdf(1, 3, 2^24, 2^23 - 1)", hypergeometric(1, 3, 16777216.0f, 8388607.0f), kNone, 0},
      {"noncentralChiSquareCdf(2^24 - 4, 1, 2^24 - 6)", numlib::noncentralChiSquareCdf(16777212.0f, 1, 16777210.0f),
       0.5000973980313264, 1e-7},
      {"noncentralChiSquareCdf(2^24 - 4, 1, 2^24)", numlib::noncentralChiSquareCdf(16777212.0f, 1, 16777216.0f), kNone,
       0},
  };
  for (const Case& c : cases) {
    if (std::isnan(c.reference)) {
      EXPECT_TRUE(std::isnan(c.value)) << c.what << " gave " << c.value;
    } else {
      EXPECT_TRUE(within(c.value, c.reference, c.allowed)) << c.what;
    }
  }
}

// The calculator's Student and Fisher tables and the plotter's Student graph at 2E7
// degrees of freedom: they printed t = 11.94 for A = .9 and 31.5 for both .90 and .95.
// Reference: bisection on the mpmath betainc above; the searches return the lower end of
// their final interval.
TEST(LargeCounts, FractilesAtTwoTimesTenToTheSeven) {
  EXPECT_TRUE(lowerEndBelow(numlib::studentQuantile(2e7f, 0.9f), 1.281551472, 1e-5, 1e-7));
  EXPECT_TRUE(lowerEndBelow(numlib::snedecorQuantile(5, 2e7f, 0.9f), 1.847271539, 10.0 * 0x1p-17, 1e-6));
  EXPECT_TRUE(lowerEndBelow(numlib::snedecorQuantile(5, 2e7f, 0.95f), 2.214099862, 10.0 * 0x1p-17, 1e-6));
  EXPECT_TRUE(lowerEndBelow(numlib::snedecorQuantile(3, 2e7f, 0.9f), 2.083796302, 10.0 * 0x1p-17, 1e-6));
  EXPECT_TRUE(std::isnan(numlib::studentQuantile(4e7f, 0.9f)));
}

}  // namespace
