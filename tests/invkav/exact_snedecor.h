#pragma once

// An independent Fisher-Snedecor distribution function for the tests of the N1 search: the
// regularized incomplete beta function by its continued fraction (modified Lentz), in long
// double, with the prefactor from lgammal. It serves as the distribution function the
// search walks over where the library's own must not decide the test: the search's logic
// is checked against a fine scan of the same function. Its values agree with scipy 1.10's
// stats.f.cdf to 1E-9 (to 1E-12 for shapes up to a few thousand) on the cases of FisherN1Fixture.AgreesWithScipy.

#include <cmath>
#include <limits>

namespace invkav_test {

// The continued fraction of I_x(a, b), for x below (a + 1)/(a + b + 2).
inline long double betaContinuedFraction(long double a, long double b, long double x) {
  constexpr long double kTiny = 1e-4000L;
  constexpr long double kEpsilon = 1e-17L;
  const long double qab = a + b;
  const long double qap = a + 1;
  const long double qam = a - 1;
  long double c = 1;
  long double d = 1 - qab * x / qap;
  if (std::fabs(d) < kTiny) d = kTiny;
  d = 1 / d;
  long double h = d;
  for (int m = 1; m <= 1000000; ++m) {
    const long double m2 = 2.0L * m;
    long double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
    d = 1 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    h *= d * c;
    aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
    d = 1 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const long double del = d * c;
    h *= del;
    if (std::fabs(del - 1) < kEpsilon) return h;
  }
  return std::numeric_limits<long double>::quiet_NaN();
}

// I_x(a, b) for 0 ≤ x ≤ 1 and positive shapes.
inline long double exactIncompleteBeta(long double x, long double a, long double b) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  const long double logFront =
      std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x);
  const long double front = std::exp(logFront);
  if (x < (a + 1) / (a + b + 2)) return front * betaContinuedFraction(a, b, x) / a;
  return 1 - front * betaContinuedFraction(b, a, 1 - x) / b;
}

// F(y/N1,N2) = I_x(N1/2, N2/2) with x = N1·y/(N1·y + N2).
inline double exactSnedecorCdf(float y, float N1, float N2) {
  const long double n1 = N1;
  const long double n2 = N2;
  const long double x = n1 * y / (n1 * y + n2);
  return static_cast<double>(exactIncompleteBeta(x, n1 / 2, n2 / 2));
}

// The function the N1 search walks over: N2 = α·N1 formed in single precision.
inline double exactFisherCdf(float y, float N1, float alpha) { return exactSnedecorCdf(y, N1, alpha * N1); }

}  // namespace invkav_test
