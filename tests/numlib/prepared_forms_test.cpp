// The prepared incomplete beta function with its shapes exchanged (built from the values
// already prepared) must give exactly what a fresh preparation with the shapes the other
// way round gives: the same double, bit for bit, and the same amount of work, at every
// position, including the edges where the function returns early. (Every plain
// distribution function is the evaluation of its prepared form; library_values_test.cpp
// holds their values, and accelerated_searches_test.cpp the quantiles' searches over them.)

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
// Arguments in double precision that no float holds: far below the smallest float, and
// between floats on both sides of 0.5.
const std::vector<double> kDoublePositions = {1e-300,     1e-62,       1e-40,      3.7e-20,    1e-9 / 3.0,
                                              0.3 + 1e-9, 0.5 + 1e-12, 0.7 + 1e-9, 1.0 - 1e-12};
// Shapes and degrees of freedom: small, fractional, whole, large, beyond the exact
// single-precision whole numbers, and invalid.
const std::vector<float> kShapes = {-1.0f, 0.0f,   1e-30f, 0.05f, 0.5f,  1.0f, 2.5f, 7.0f,
                                    30.0f, 250.0f, 1e4f,   3e7f,  1e38f, kInf, kNaN};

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

}  // namespace
