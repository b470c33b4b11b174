// Whole and half-whole shapes keep every bit of the incomplete beta function's series as
// first written: a + b rounded to single precision and single-precision counters T and Q.
// For such shapes (a + b and every counter below 2^23) the sum and the counters are exact
// either way, so the library's double-precision sum and counters must give exactly the
// same value and term count (the log-beta constant is the library's own). Written out here in that first form, on a grid of shapes and
// arguments on both branches and at the switch x = 0.5.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "numlib/counted.h"
#include "numlib/incomplete_beta.h"

namespace {

// I_x(a, b) with a + b, T and Q in single precision; for a, b > 0 and a + b below 2^23.
numlib::Counted<double> incompleteBetaInSinglePrecisionCounters(float x, float a, float b) {
  if (x <= 0.0f) return {0.0, 0};
  if (x >= 1.0f) return {1.0, 0};
  const float sum = a + b;
  const double L = numlib::prepareIncompleteBeta(a, b).logBeta;
  const double logPower = a * std::log(static_cast<double>(x)) + b * std::log(1.0 - x) - L;
  const bool direct = x <= 0.5f;
  const double y = direct ? static_cast<double>(x) : 1.0 - x;
  float T = sum;
  float Q = (direct ? a : b) + 1.0f;
  double term = y * T / Q;
  double series = term;
  long terms = 1;
  do {
    T += 1.0f;
    Q += 1.0f;
    term = (static_cast<double>(T) * y / Q) * term;
    series += term;
    ++terms;
    if (series > static_cast<double>(1e30f)) return {direct ? 1.0 : 0.0, terms};
  } while (term > static_cast<double>(1e-13f));
  const double logShape = std::log(static_cast<double>(direct ? a : b));
  const double E = std::exp(logPower - logShape + std::log(1.0 + series));
  const double P = direct ? E : 1.0 - E;
  return {P < 0.0 ? 0.0 : (P > 1.0 ? 1.0 : P), terms};
}

TEST(BetaWholeShapes, KeepEveryBitOfTheSingleCounterSeries) {
  const std::vector<float> shapes = {0.5f,   1.0f,   1.5f,    2.0f,    2.5f,     3.0f,  3.5f,      4.5f,  5.0f,
                                     7.5f,   8.0f,   8.5f,    10.0f,   12.5f,    20.0f, 30.5f,     50.0f, 96.5f,
                                     100.0f, 250.5f, 1000.0f, 5000.5f, 20000.0f, 1e5f,  250000.5f, 1e6f};
  const std::vector<float> xs = {1e-30f,      1e-6f, 0.001f, 0.01f, 0.1f, 0.25f, 0.3f,   0.4999f,    0.5f,
                                 0.50000006f, 0.6f,  0.7f,   0.75f, 0.9f, 0.99f, 0.999f, 0.9999999f, 0.99999994f};
  long compared = 0;
  for (float a : shapes) {
    for (float b : shapes) {
      std::vector<float> grid = xs;
      grid.push_back(a / (a + b));  // the mean, where the series is longest
      for (float x : grid) {
        const numlib::Counted<double> expected = incompleteBetaInSinglePrecisionCounters(x, a, b);
        const numlib::Counted<double> got = numlib::incompleteBetaCounted(x, a, b);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got.value), std::bit_cast<std::uint64_t>(expected.value))
            << x << " " << a << " " << b << ": " << got.value << " instead of " << expected.value;
        EXPECT_EQ(got.work, expected.work) << x << " " << a << " " << b;
        ++compared;
      }
    }
  }
  EXPECT_EQ(compared, 26L * 26L * 19L);
}

}  // namespace
