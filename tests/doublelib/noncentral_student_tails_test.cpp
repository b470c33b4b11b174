// The noncentral Student's rows in both far tails and below the mode for large δ, where
// Boost's noncentral t printed 0, values too large by up to 1E16, or half the density.
// References: mpmath 1.2.1 at 40 digits, by quadrature of E[Φ(t·S − δ)], E[Φ(δ − t·S)] and
// E[S·φ(t·S − δ)] over S = √(V/NU), V ~ χ²(NU) (scipy's nct.pdf agrees at (30, 10, 2)).
#include <gtest/gtest.h>

#include <cmath>

#include "doublelib/table_entries.h"

namespace doublelib {
namespace {

struct Case {
  double nu, delta, t;
  double density, F, G;  // 0: not checked (a value within rounding of 1)
};

void expectDigits(double got, double expected, const char* what) {
  if (expected == 0.0) return;
  EXPECT_LE(std::fabs(got - expected), 5e-7 * std::fabs(expected)) << what << ": " << got << " vs " << expected;
}

TEST(NoncentralStudentRows, FarTailsAndBelowTheModeKeepTheirSevenDigits) {
  const Case cases[] = {
      {10, -10, 0, 0, 0, 7.619853e-24},  // G(0) = Φ(δ)
      {10, -10, 1, 1.660074e-26, 0, 2.635102e-27},
      {10, -10, 2, 6.475091e-29, 0, 1.541675e-29},
      {10, -10, -1, 1.016054e-17, 0, 0},
      {10, -10, 6, 0, 0, 5.898417e-34},
      {10, 10, -6, 0, 5.898417e-34, 0},
      {10, 10, 1, 1.016054e-17, 0, 0},
      {10, 10, -1, 1.660074e-26, 2.635102e-27, 0},
      {30, 10, 2, 4.622872e-14, 0, 0},
      {30, 10, 1, 2.168770e-18, 0, 0},
      {30, 10, 0.5, 1.255257e-20, 0, 0},
      {1e6, 8, 1, 9.134844e-12, 0, 0},
      {1e6, 8, -1, 1.027995e-18, 1.128614e-19, 0},
      {1e6, 8, -2, 0, 7.620661e-24, 0},
      {10, 5, -5, 5.279620e-14, 2.876902e-14, 0},
      {10, 5, -6, 0, 5.283374e-15, 0},
      {52.63, -3.22, 4.43, 0, 0, 8.54506032146e-13},  // mpmath at 30 digits, the decimal parameters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "NU = " << c.nu << ", Θ = " << c.delta << ", t = " << c.t);
    const RawRow row = tableEntryOf<model::NoncentralStudent>().row({c.nu, c.delta, 0.0}, c.t);
    expectDigits(row.density, c.density, "f");
    expectDigits(row.F, c.F, "F");
    expectDigits(row.G, c.G, "G");
    EXPECT_NEAR(row.F + row.G, 1.0, 1e-12);
  }
}

}  // namespace
}  // namespace doublelib
