// The faults of the tables' values where they were found, each against references computed
// once with mpmath 1.3.0 by tests/doublelib/value_faults_reference.py (see there for the
// independent expression behind each value), and spreads of inputs typed with many digits:
//   - noncentral chi-square from Θ = 1E4 to 5E13: whole rows had no value from Θ = 1E10
//     (NU = 4, Θ = 1E10, y = 1E10: F = 0.499994), and rows took milliseconds;
//   - noncentral Snedecor from Θ = 1.2E5 on lost the density (N1 = 4, N2 = 12, Θ = 1E6,
//     y = 250000: f = 3.854909E−06);
//   - noncentral Student: G(−12.5) and F(15) at NU = 30, Θ = .5 had no value, and at NU = 100,
//     Θ = 40 G was missing in 327 of 481 rows over [−60, 60] (a sum of 1 + 1E−14 refused);
//   - log-normal from σ* = 20 lost J (and H from 38.6): e^a·Φ(z) with e^a beyond the doubles;
//   - moments beyond the doubles had none (Weibull w = .001: E[X] = Γ(1001) = 4.02E+2567);
//   - values below the normal doubles were printed with digits they do not hold (Gumbel
//     minimum at −745: F = 4.940656E−324 for 2.822351E−324).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "doublelib/table_entries.h"
#include "value_checks.h"

namespace doublelib {
namespace {

using doublelib_test::matches;

// Seven true digits need a relative error below 5E−8. These rows hold about 1E−12, down to
// about 1E−10 where the central shapes NU/2 + j of the mixtures round as doubles (by 0.002 at
// Θ = 5E13, about 1E−10 of F near the mean).
constexpr double kTolerance = 1e-9;

struct ThreeValues {
  ParameterValues p;
  double x;
  std::array<double, 3> expected;  // f, F, G
};

void expectRow(const TableEntry& entry, const ThreeValues& reference) {
  const Row row = tableRow(entry, reference.p, reference.x);
  const std::array<Value, 3> actual = {row.density, row.F, row.G};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "code " << entry.code << " (" << reference.p[0] << ", " << reference.p[1]
                                    << ", " << reference.p[2] << ") at " << reference.x << ", column " << i);
    const double expected = reference.expected[i];
    if (expected < std::numeric_limits<double>::min()) continue;  // below the normal doubles
    EXPECT_TRUE(matches(actual[i], expected, kTolerance));
  }
}

// clang-format off
const ThreeValues kNoncentralChiSquare[] = {
    {{4.0, 10000000000.0}, 10000000000.0, {1.9947114019323617e-06, 0.49999401586579412, 0.50000598413420594}},
    {{3.5, 23456.789}, 14270.580604191133, {3.3588066755065699e-250, 2.3786689177355319e-249, 1}},
    {{3.5, 23456.789}, 21775.50912743504, {2.1050809053004832e-10, 1.0771062659821807e-08, 0.99999998922893729}},
    {{3.5, 23456.789}, 23460.289, {0.0013023348067746224, 0.5013023301783921, 0.49869766982160785}},
    {{3.5, 23456.789}, 23981.03914242917, {0.00030682165296396104, 0.95485934144485485, 0.045140658555145124}},
    {{3.5, 23456.789}, 31118.379329840725, {5.8794651963320617e-121, 1, 8.9088989185468785e-120}},
    {{3.5, 9876543210.25}, 9870580365.80936, {6.4750051144325415e-202, 4.2832521098818741e-198, 1}},
    {{3.5, 9876543210.25}, 9875450024.960882, {5.4143465150690619e-13, 1.8973719075820564e-08, 0.99999998102628096}},
    {{3.5, 9876543210.25}, 9876543213.75, {2.0071396303798915e-06, 0.50000200713963039, 0.49999799286036961}},
    {{3.5, 9876543210.25}, 9876881108.466637, {4.7317484774274408e-07, 0.95543364295244293, 0.044566357047557084}},
    {{3.5, 9876543210.25}, 9881512253.700533, {4.1640705733645457e-142, 1, 3.3066026994976328e-138}},
    {{3.5, 54321000000000.0}, 54320557783314.53, {9.9789877985324668e-204, 4.897734576993236e-198, 1}},
    {{3.5, 54321000000000.0}, 54320918926943.86, {7.3061357627243382e-15, 1.8989348783132269e-08, 0.99999998101065124}},
    {{3.5, 54321000000000.0}, 54321000000003.5, {2.7064262183385125e-08, 0.50000002706426216, 0.49999997293573784}},
    {{3.5, 54321000000000.0}, 54321025058949.21, {6.3802935415615153e-09, 0.95543452520099714, 0.044565474799002885}},
    {{3.5, 54321000000000.0}, 54321368513910.97, {5.1979098155931289e-144, 1, 3.0599385012889439e-138}},
    {{17.25, 37123456.5}, 37056451.81866312, {8.7297972093127493e-12, 1.8732516978905334e-08, 0.99999998126748302}},
    {{17.25, 37123456.5}, 37119818.008290716, {3.1299952279307702e-05, 0.38211705967614445, 0.6178829403238556}},
    {{17.25, 37123456.5}, 37223397.35672043, {8.5667716995435927e-20, 0.99999999999999989, 1.2574369452164732e-16}},
};

const ThreeValues kNoncentralSnedecor[] = {
    {{4.0, 12.0, 1000000.0}, 250000.0, {3.8549091265195518e-06, 0.44567771389848349, 0.55432228610151646}},
    {{4.0, 12.0, 123456.7}, 22000.5, {2.9771424324399026e-05, 0.15593993127535846, 0.84406006872464157}},
    {{4.0, 12.0, 123456.7}, 33000.25, {2.8820395476802699e-05, 0.50986777905916214, 0.4901322209408378}},
    {{6.5, 30.0, 2500000.0}, 410000.0, {3.6368816049009458e-06, 0.56287692745830009, 0.43712307254169985}},
};

const ThreeValues kNoncentralStudent[] = {
    {{30.0, 0.5}, -12.5, {1.4985612092448991e-14, 7.2937624424278748e-15, 0.99999999999999267}},
    {{30.0, 0.5}, 15.0, {1.9393906952534075e-14, 0.9999999999999889, 1.1068405662561419e-14}},
    {{100.0, 40.0}, 20.0, {4.0303472606852612e-27, 4.0976670265746966e-28, 1}},
    {{100.0, 40.0}, 39.0, {0.12831773116178022, 0.35095239670467465, 0.6490476032953254}},
    {{100.0, 40.0}, 40.0, {0.13275642515233674, 0.48275831571970668, 0.51724168428029338}},
    {{100.0, 40.0}, 41.0, {0.12295264387966844, 0.61166911391228762, 0.38833088608771238}},
    {{100.0, 40.0}, 60.0, {6.2200607750920747e-07, 0.99999931157546895, 6.8842453105353787e-07}},
    {{100.0, 40.0}, -60.0, {0.0, 0.0, 1}},
    {{7.25, -3.125}, 2.5, {1.5621425793665671e-06, 0.99999928636514324, 7.1363485671605609e-07}},
    {{100000.0, 12.75}, 13.5, {0.30106904178016475, 0.77325963785173968, 0.22674036214826032}},
};
// clang-format on

TEST(ValueFaults, NoncentralChiSquareOfLargeNoncentralities) {
  for (const ThreeValues& reference : kNoncentralChiSquare) expectRow(tableEntryOf<model::NoncentralChiSquare>(), reference);
}

TEST(ValueFaults, NoncentralSnedecorOfLargeNoncentralities) {
  for (const ThreeValues& reference : kNoncentralSnedecor) expectRow(tableEntryOf<model::NoncentralSnedecor>(), reference);
}

TEST(ValueFaults, NoncentralStudentTailsWithinRoundingOfOne) {
  for (const ThreeValues& reference : kNoncentralStudent) expectRow(tableEntryOf<model::NoncentralStudent>(), reference);
  // Every row of the run over [−60, 60] has both tails, adding up to 1.
  for (double t = -60.0; t <= 60.0; t += 0.25) {
    const Row row = tableRow(tableEntryOf<model::NoncentralStudent>(), {100.0, 40.0, 0.0}, t);
    ASSERT_TRUE(row.F && row.G && row.density) << t;
    EXPECT_NEAR(*row.F + *row.G, 1.0, 1e-12) << t;
  }
}

// ln H and ln J of the log-normal, where e^(µ* + σ*²/2) and e^(2µ* + 2σ*²) lie beyond the
// doubles while H or J does not (or does, and is then given by its logarithm).
TEST(ValueFaults, LogNormalMomentsOfLargeSpreads) {
  struct Case {
    ParameterValues p;
    double x;
    double logH, logJ;
  };
  // clang-format off
  const Case cases[] = {
    {{0.0, 20.0}, 1.0, -3.9171553710972637, -4.6084420137537885},
    {{0.0, 20.0}, 10000000000.0, 18.504935597909547, 40.809689757775729},
    {{0.0, 38.6}, 1e+100, 208.0611741962617, 437.53982024489551},
    {{0.0, 38.6}, 1e+300, 526.69519214214904, 1216.4204136378521},
    {{1.5, 25.5}, 33000000.0, 12.985160419637223, 29.592862331963726},
  };
  // clang-format on
  const auto logarithmOf = [](const Value& v) { return v.form() == Value::Form::Logarithm ? v.logarithm() : std::log(*v); };
  for (const Case& c : cases) {
    const Row row = tableRow(tableEntryOf<model::LogNormal>(), c.p, c.x);
    SCOPED_TRACE(testing::Message() << "σ* = " << c.p[1] << " at " << c.x);
    ASSERT_TRUE(row.H && row.J);
    EXPECT_NEAR(logarithmOf(row.H), c.logH, 1e-10 * std::fmax(1.0, std::fabs(c.logH)));
    EXPECT_NEAR(logarithmOf(row.J), c.logJ, 1e-10 * std::fmax(1.0, std::fabs(c.logJ)));
  }
  // J = e^1216.4 at σ* = 38.6, x = 1E300 lies beyond the doubles: a logarithm.
  EXPECT_EQ(tableRow(tableEntryOf<model::LogNormal>(), {0.0, 38.6, 0.0}, 1e300).J.form(), Value::Form::Logarithm);
}

TEST(ValueFaults, MomentsBeyondTheDoublesFromTheirLogarithms) {
  struct Case {
    const TableEntry& (*entry)();
    ParameterValues p;
    double logMean, logMeanSquare;
  };
  // clang-format off
  const Case cases[] = {
    {tableEntryOf<model::Weibull>, {0.001, 1.0}, 5912.128178488163, 13206.524350513806},
    {tableEntryOf<model::Weibull>, {0.005, 1.0}, 863.23198719240543, 2000.5006979832413},
    {tableEntryOf<model::Weibull>, {0.01, 1.0}, 363.73937555556347, 863.23198719240543},
    {tableEntryOf<model::LogNormal>, {0.0, 38.0}, 722, 2888},
  };
  // clang-format on
  // A moment beyond the largest double (e^709.78) is a logarithm, one below it a number.
  const auto expectMoment = [](const Value& v, double logarithm) {
    ASSERT_TRUE(v);
    const bool beyond = logarithm > std::log(std::numeric_limits<double>::max());
    EXPECT_EQ(v.form(), beyond ? Value::Form::Logarithm : Value::Form::Number);
    EXPECT_NEAR(beyond ? v.logarithm() : std::log(*v), logarithm, 1e-13 * logarithm);
  };
  for (const Case& c : cases) {
    const Moments m = tableMoments(c.entry(), c.p);
    SCOPED_TRACE(testing::Message() << "code " << c.entry().code << " (" << c.p[0] << ", " << c.p[1] << ")");
    expectMoment(m.mean, c.logMean);
    expectMoment(m.meanSquare, c.logMeanSquare);
  }
  // A logarithm so large that it holds no digit of its value gives none (log-normal σ* = 1E20:
  // ln E[X] = 5E39).
  EXPECT_FALSE(tableMoments(tableEntryOf<model::LogNormal>(), {0.0, 1e20, 0.0}).mean);
  // Moments within the doubles stay plain numbers.
  EXPECT_EQ(tableMoments(tableEntryOf<model::Weibull>(), {0.5, 1.0, 0.0}).mean.form(), Value::Form::Number);
}

// Over spreads of small Weibull shapes and large log-normal spreads, the moments and the
// incomplete moments always have a value, of whichever form.
TEST(ValueFaults, MomentsHaveValuesOverSpreadsOfShapes) {
  for (double w = 0.001; w <= 1.0; w *= 1.37) {
    const Moments m = tableMoments(tableEntryOf<model::Weibull>(), {w, 2.5, 0.0});
    EXPECT_TRUE(m.mean && m.meanSquare) << w;
  }
  for (double sigma = 1.0; sigma <= 45.0; sigma *= 1.21) {
    const Moments m = tableMoments(tableEntryOf<model::LogNormal>(), {0.75, sigma, 0.0});
    EXPECT_TRUE(m.mean && m.meanSquare) << sigma;
    for (double x = 1e-300; x < 1e300; x *= 1e25) {
      const Row row = tableRow(tableEntryOf<model::LogNormal>(), {0.75, sigma, 0.0}, x);
      EXPECT_TRUE(row.H && row.J) << sigma << " at " << x;
    }
  }
}

// Below the normal doubles a value keeps fewer digits than the table shows: it says so
// (mpmath: F = 2.822351E−324 and f = 2.822351E−324 at x = −745).
TEST(ValueFaults, ValuesBelowTheNormalDoublesSaySo) {
  const Row row = tableRow(tableEntryOf<model::GumbelMinimum>(), {0.0, 1.0, 0.0}, -745.0);
  EXPECT_EQ(row.F.form(), Value::Form::BelowNormal);
  EXPECT_EQ(row.density.form(), Value::Form::BelowNormal);
  EXPECT_EQ(row.G.form(), Value::Form::Number);
  // A normal double stays a number, however small.
  EXPECT_EQ(tableRow(tableEntryOf<model::GumbelMinimum>(), {0.0, 1.0, 0.0}, -700.0).F.form(), Value::Form::Number);
}

}  // namespace
}  // namespace doublelib
