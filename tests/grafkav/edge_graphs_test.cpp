// Graphs at the edges of their parameters, drawn through their sections: densities whose
// parts leave the double range, densities unbounded at the left end, ranges that were empty
// or false, and labels that could not be read. The references are scipy 1.10's
// (stats.f, stats.beta, stats.betaprime, stats.chi2, stats.gamma: pdf and ppf).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "grafkav/density_catalogue.h"
#include "grafkav/graph_maps.h"
#include "plot_session.h"

namespace grafkav {
namespace {

using grafkav_test::placed;
using grafkav_test::PlotSession;
using grafkav_test::textRow;
using grafkav_test::topInk;

// Densities whose constant or powers leave the double range (F with a denominator of 300
// and more, Beta(1000, 1000)) draw their graph, with their peak at row 30 and the label of
// the density at the mode.
TEST(EdgeGraphs, DensitiesWhosePartsLeaveTheDoubleRangeAreDrawn) {
  struct Case {
    const DensityEntry& entry;
    std::vector<std::string> values;
    const char* peak;    // the density at the mode
    const char* legend;  // row 17
  };
  const Case cases[] = {
      // f.pdf(0.4969, 4, 320) = 0.73348; f.ppf(.01) = 0.074081, f.ppf(.99) = 3.3783 (the
      // quantile search ends below them, within its tolerance 1E-4, but the legend shows
      // the quantiles themselves).
      {densityEntryOf<model::FisherSnedecor>(), {"4", "320"}, "0.73", "X( .01 )= 7.41E-02   X( .99 )=3.38"},
      // 0.76804; 0.11052, 3.0632.
      {densityEntryOf<model::FisherSnedecor>(), {"5", "400"}, "0.77", "X( .01 )=0.11   X( .99 )=3.06"},
      // 0.96914; 0.25444, 2.3565.
      {densityEntryOf<model::FisherSnedecor>(), {"10", "500"}, "0.97", "X( .01 )=0.25   X( .99 )=2.36"},
      // 0.72555; 0.038260, 3.8012.
      {densityEntryOf<model::FisherSnedecor>(), {"3", "1000"}, "0.73", "X( .01 )= 3.83E-02   X( .99 )=3.80"},
      // beta.pdf(.5, 1000, 1000) = 35.678; beta.ppf(.01) = 0.47400, beta.ppf(.99) = 0.52600.
      {densityEntryOf<model::Beta>(), {"1000", "1000"}, "35.7", "X( .01 ) = 0.47   X( .99 ) = 0.53"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entry.code) + " " + c.values[0] + " " + c.values[1]);
    PlotSession s;
    const platform::Framebuffer& fb = s.graphOf(c.entry, c.values);
    EXPECT_EQ(topInk(fb, 56, 551, 28, 144).second, 30);
    const int labelColumn = c.entry.code == 14 ? 4 : 9;
    EXPECT_EQ(textRow(fb, 2), placed({{labelColumn, c.peak}}));
    EXPECT_EQ(textRow(fb, 17), placed({{10, c.legend}}));
  }
}

// F(1000, 1000) went on past x = 1.03 as a flat line of 0. With the peak f.pdf(0.998) =
// 6.3189: f.pdf(1.05) = 4.4603, row 65.3; f.pdf(1.10) = 1.8426, row 115.0; f.pdf(1.15) =
// 0.47811, row 140.9.
TEST(EdgeGraphs, FisherOfAThousandDegreesRunsOverItsWholeRange) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::FisherSnedecor>(), {"1000", "1000"});
  // f.ppf(.01) = 0.86309, f.ppf(.99) = 1.1586.
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .01 )=0.86   X( .99 )=1.16"}}));
  Graph g;
  g.values = {1000.0f, 1000.0f};
  densityEntryOf<model::FisherSnedecor>().compute(g);
  const std::pair<float, int> points[] = {{1.05f, 65}, {1.10f, 115}, {1.15f, 141}};
  for (const auto& [x, row] : points) {
    const int column = static_cast<int>(std::lround(abscissaColumn(g.L, g.U, x)));
    EXPECT_NEAR(topInk(fb, column, column, 20, 149).second, row, 1) << x;
  }
}

// From 2^24 degrees of freedom on, (ν + 1)/2 is ν/2 in single precision and 1 + x²/ν is 1
// in double for large ν: the Student density at 0 and its heights take their large-ν forms.
// mpmath 1.2.1: the density at 0 is 0.398942277 for ν = 2^25 and 0.398942280 for ν = 1E20;
// 120·(1 + 4/ν)^(−(ν+1)/2) = 16.240235 and 16.240234 (the heights at x = 2).
TEST(EdgeGraphs, StudentOfVeryManyDegreesOfFreedom) {
  struct Case {
    float nu;
    double peak;
    double heightAt2;
  };
  for (const Case& c : {Case{33554432.0f, 0.398942277429, 16.2402349564}, Case{1e20f, 0.398942280424, 16.2402339883}}) {
    SCOPED_TRACE(c.nu);
    Graph g;
    g.pi = 4.0f * std::atan(1.0f);
    g.values = {c.nu};
    densityEntryOf<model::Student>().compute(g);
    EXPECT_NEAR(g.M, c.peak, 1e-6);
    EXPECT_NEAR(densityEntryOf<model::Student>().height(g)(2.0f), c.heightAt2, 1e-4);
  }
}

// Unbounded at the left end (F with N1 < 2, the inverted beta with a < 1): the peak is
// the density at L, the curve starts at row 30 and the label shows that density, not the
// constant C (3.1E+22 for F(1, 30)).
TEST(EdgeGraphs, UnboundedDensitiesTakeThePeakOverTheirRange) {
  struct Case {
    const DensityEntry& entry;
    std::vector<std::string> values;
    const char* peak;
  };
  const Case cases[] = {
      {densityEntryOf<model::FisherSnedecor>(), {"1", "50"}, "1.51"},      // f.pdf(f.ppf(.2, 1, 50)) = 1.5078
      {densityEntryOf<model::FisherSnedecor>(), {"1", "30"}, "1.50"},      // 1.4965
      {densityEntryOf<model::InvertedBeta>(), {".5", "5", "10"}, "1.44"},  // betaprime.pdf(L; .5, 5, scale 10) = 1.4410
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entry.code) + " " + c.values[0]);
    PlotSession s;
    const platform::Framebuffer& fb = s.graphOf(c.entry, c.values);
    EXPECT_EQ(textRow(fb, 2), placed({{9, c.peak}}));
    EXPECT_NEAR(topInk(fb, 51, 53, 28, 144).second, 30, 1);
  }
}

// Ranges that were empty or false. Beta(500, .5): L = beta.ppf(.01) = 0.99338 lies above
// the usual end 0.99, so the range ends at the 0.99 quantile itself (beta.ppf(.99) =
// 0.99999984; the library's search, which stops at a step of 1E-6, gives 0.99999934) and its
// marks go on to it. Chi-square with .001 and .05 degrees of freedom and the gamma with
// r = .1: the legend's X(.995) is chi2.ppf(.995, .001) = 4.9739E-05, chi2.ppf(.995, .05)
// = 2.1434 and gamma.ppf(.995, .1) = 2.0946 (the Wilson-Hilferty values were 6105, 0.40 and
// 1.77).
TEST(EdgeGraphs, RangesAreTrueToTheirLegend) {
  {
    PlotSession s;
    const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Beta>(), {"500", ".5"});
    EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .01 ) = 0.99   X( .99 ) = 1.00"}}));
    EXPECT_EQ(textRow(fb, 12).substr(8, 5), "0.994");
    EXPECT_NE(topInk(fb, 50, 551, 28, 144).first, -1);
  }
  struct Case {
    const DensityEntry& entry;
    std::vector<std::string> values;
    const char* legend;
  };
  const Case cases[] = {
      {densityEntryOf<model::ChiSquare>(), {".001"}, "X( .995 ) =  4.97E-05"},
      {densityEntryOf<model::ChiSquare>(), {".05"}, "X( .995 ) = 2.14"},
      {densityEntryOf<model::Gamma>(), {".1", "1"}, "X( .995 ) = 2.09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    PlotSession s;
    const platform::Framebuffer& fb = s.graphOf(c.entry, c.values);
    EXPECT_EQ(textRow(fb, 17), placed({{10, c.legend}}));
    EXPECT_NE(topInk(fb, 51, 551, 30, 90).first, -1) << "a curve in the top half of the frame";
  }
}

// µ = 1E38 leaves µ ± 2.58σ the same single: no graph, and a line under the menu says why.
TEST(EdgeGraphs, GraphWithoutARangeIsRefusedWithALine) {
  PlotSession s;
  s.plotWith({"1E38", "1"});
  EXPECT_EQ(s.runSection(densityEntryOf<model::Normal>()), testing_support::Ending::InputEnded);
  EXPECT_TRUE(s.console.graphsShown.empty());
  const std::vector<std::string> rows = s.console.screenRows();
  EXPECT_EQ(rows[1], "    DISTRIBUCION NORMAL");
  EXPECT_EQ(rows[3], "            DIGITA LA OPCION");
  EXPECT_EQ(rows[11], "No se puede graficar: L y U son el mismo número en simple precisión.");
}

// Labels that could not be read: every label shows the digits its value carries, in at
// most nine cells, and neighbouring marks differ.
TEST(EdgeGraphs, LabelsShowTheDigitsTheirValuesCarry) {
  {
    // Pareto Θ = 1, b = .1: U = 1/.01^10 = 1E+20.
    PlotSession s;
    const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Pareto>(), {"1", ".1"});
    EXPECT_EQ(textRow(fb, 12), placed({{9, " 6.00E+18"},
                                       {19, " 2.20E+19"},
                                       {29, " 3.80E+19"},
                                       {39, " 5.40E+19"},
                                       {49, " 7.00E+19"},
                                       {59, " 8.60E+19"},
                                       {69, " 1.02E+20"}}));
    EXPECT_EQ(textRow(fb, 13), "");
    EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .99 )= 1.00E+20"}}));
  }
  {
    // Normal σ = 1E-30: the peak 1/(√(2π)·1E-30) = 3.9894E+29.
    PlotSession s;
    const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Normal>(), {"0", "1E-30"});
    EXPECT_EQ(textRow(fb, 2), placed({{9, " 3.99E+29"}}));
  }
  {
    // Gumbel ß = .001, Θ = 1000: the range 999.9954 to 1000.0015, marks 0.00098 apart.
    PlotSession s;
    const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::GumbelMinimum>(), {".001", "1000"});
    EXPECT_EQ(textRow(fb, 12), placed({{9, "999.996"},
                                       {19, "999.997"},
                                       {29, "999.998"},
                                       {39, "999.999"},
                                       {49, "1000.000"},
                                       {59, "1000.001"},
                                       {69, "1000.002"}}));
    EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .01 ) = 999.995   X( .99 ) = 1000.002"}}));
  }
}

}  // namespace
}  // namespace grafkav
