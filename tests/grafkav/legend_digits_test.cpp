// Every digit the graph shows is true: the legend's fractiles to their printed digits, the
// scale's labels of ranges whose ends are searched fractiles, and the peak mark as a
// density the curve reaches. References: R 4.2.2 (qchisq, qgamma, qnorm, qf, written with
// the digits shown here) and mpmath 1.3.0 (30 digits) at the single-precision values the
// plotter holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grafkav/density_catalogue.h"
#include "grafkav/graph_maps.h"
#include "numlib/models.h"
#include "plot_session.h"

namespace grafkav {
namespace {

using grafkav_test::kInk;
using grafkav_test::placed;
using grafkav_test::PlotSession;
using grafkav_test::textRow;

struct LegendCase {
  const DensityEntry& entry;
  std::vector<std::string> values;  // as typed, in the order asked
  const char* row17;                // the legend's quantile line from column 10
};

void expectLegends(const std::vector<LegendCase>& cases) {
  for (const LegendCase& c : cases) {
    std::string trace = std::to_string(c.entry.code);
    for (const std::string& v : c.values) trace += " " + v;
    SCOPED_TRACE(trace);
    PlotSession s;
    EXPECT_EQ(textRow(s.graphOf(c.entry, c.values), 17), placed({{10, c.row17}}));
  }
}

// The range ends at the Wilson-Hilferty value of the 0.995 quantile, which is off in its
// third digit at few degrees of freedom (10.7 at 2, where the quantile is 10.5966); the
// legend names the quantile itself. R: qchisq(.995, n) = 7.8794, 10.5966, 12.8382,
// 16.7496, 25.1882; qgamma(.995, 1, 1) = 5.2983.
TEST(LegendDigits, ChiSquareAndGammaNameTheTrueQuantileOf0995) {
  expectLegends({
      {densityEntryOf<model::ChiSquare>(), {"1"}, "X( .995 ) = 7.88"},
      {densityEntryOf<model::ChiSquare>(), {"2"}, "X( .995 ) = 10.6"},
      {densityEntryOf<model::ChiSquare>(), {"3"}, "X( .995 ) = 12.8"},
      {densityEntryOf<model::ChiSquare>(), {"5"}, "X( .995 ) = 16.7"},
      {densityEntryOf<model::ChiSquare>(), {"10"}, "X( .995 ) = 25.2"},
      {densityEntryOf<model::Gamma>(), {"1", "1"}, "X( .995 ) = 5.30"},
  });
}

// Digits that came from the single-precision searches (tolerance 1E-4 on an F fractile,
// times a scale of a million) or from µ + 2.58σ. R: qf(.2, 2, 2) = 0.25 and qf(.8, 2, 2) = 4
// exactly, so the inverted beta (1, 1, 10^6) ends at 250000 and 4000000 and its first mark
// stands at 250000 + 30·3750000/500 = 475000; qnorm(.995, 100, 15) = 138.6374. mpmath: the
// 0.2 quantile of the inverted beta (0.05, 3, 1) is 2.41178E-15 (betainc(a, b, 0, y) = 0.2,
// x = y/(1 − y)), which the search gave already, and its 0.99 quantile 0.529986.
TEST(LegendDigits, NoInventedDigitsInTheLegendAndTheScale) {
  expectLegends({
      {densityEntryOf<model::InvertedBeta>(), {"1", "1", "1E6"}, "X( .2 )=250000   X( .8 )=4000000"},
      {densityEntryOf<model::InvertedBeta>(), {".05", "3", "1"}, "X( .2 )= 2.41E-15   X( .99 )=0.53"},
      {densityEntryOf<model::Normal>(), {"100", "15"}, "X( .995 )= 138.6"},
  });
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::InvertedBeta>(), {"1", "1", "1E6"});
  EXPECT_EQ(textRow(fb, 12), placed({{9, "475000"},
                                     {19, "1075000"},
                                     {29, "1675000"},
                                     {39, "2275000"},
                                     {49, "2875000"},
                                     {59, "3475000"},
                                     {69, "4075000"}}));
}

// The standard normal's 2.58 stays: µ + 2.58σ shows three digits, and the 0.995 quantile
// 2.5758 rounds to 2.58 at three.
TEST(LegendDigits, TheNormalKeepsTheDigitsOfItsRangeEnd) {
  expectLegends({
      {densityEntryOf<model::Normal>(), {"0", "1"}, "X( .995 )= 2.58"},
      // R: qnorm(.995, 0, 1E6) = 2575829.3.
      {densityEntryOf<model::Normal>(), {"0", "1E6"}, "X( .995 )= 2575829"},
  });
}

// Where the searched ends give the same labels as the true fractiles, they stay as they
// are: the screen is the one the searches give.
TEST(LegendDigits, SearchedEndsStayWhereTheScaleShowsTheSame) {
  const model::FisherSnedecor<float> f{.n1 = 6, .n2 = 10};
  Graph g;
  g.values = {6, 10};
  densityEntryOf<model::FisherSnedecor>().compute(g);
  EXPECT_EQ(g.L, numlib::quantile(f, 0.01f));
  EXPECT_EQ(g.U, numlib::quantile(f, 0.99f));
}

// Curves that fell short of their peak mark, or left the frame blank, now reach it: the
// peak becomes the density the curve reaches at its highest step, X(1) for these
// (mpmath at the single-precision steps): the Pareto (1, 1) 1/1.198² = 0.69677 (its curve
// topped out at 70 % of b/Θ = 1), the Pareto (1, 0.5) 0.0051964 (nearly blank below 0.5),
// the Weibull (1, 0.2) 0.016988 at X(1) = 4.1425 (blank below 0.2), the log-normal (0, 5)
// 18.4266 at X(1) = 0.0020000 (an empty frame below 21410, the density at a mode far left of
// the range).
TEST(PeakMarks, CurvesThatFellShortOfTheirMarkNowReachIt) {
  struct Case {
    const DensityEntry& entry;
    std::vector<std::string> values;
    const char* peak;
  };
  const Case cases[] = {
      {densityEntryOf<model::Pareto>(), {"1", "1"}, "0.70"},
      {densityEntryOf<model::Pareto>(), {"1", ".5"}, " 5.20E-03"},
      {densityEntryOf<model::Weibull>(), {"1", ".2"}, " 1.70E-02"},
      {densityEntryOf<model::LogNormal>(), {"0", "5"}, "18.4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.peak);
    PlotSession s;
    const platform::Framebuffer& fb = s.graphOf(c.entry, c.values);
    EXPECT_EQ(textRow(fb, 2), placed({{9, c.peak}}));
    // The first step's line leaves the mark's row at column 51 and runs down from it.
    EXPECT_EQ(fb.pixel(51, 31), kInk);
  }
}

// The peak mark stays where the curve comes up to within a tenth of it: the Pareto (1, 2)
// starts at X(1) = 1.018, 0.948 of b/Θ = 2 (row 36), and the gamma with r = 1 at 0.989 of λ.
TEST(PeakMarks, CurvesWithinATenthOfTheirMarkKeepIt) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Pareto>(), {"1", "2"});
  EXPECT_EQ(textRow(fb, 2), placed({{9, "2.00"}}));
  EXPECT_EQ(fb.pixel(51, 36), kInk);
  EXPECT_NE(fb.pixel(51, 31), kInk);
  PlotSession gamma;
  EXPECT_EQ(textRow(gamma.graphOf(densityEntryOf<model::Gamma>(), {"1", "1"}), 2), placed({{9, "1.00"}}));
}

}  // namespace
}  // namespace grafkav
