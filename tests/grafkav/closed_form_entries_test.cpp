// The densities whose plot range has a closed form, drawn through their sections.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "grafkav/density_catalogue.h"
#include "plot_session.h"

namespace grafkav {
namespace {

using grafkav_test::kInk;
using grafkav_test::kPaper;
using grafkav_test::placed;
using grafkav_test::PlotSession;
using grafkav_test::setRowsBetween;
using grafkav_test::textRow;
using grafkav_test::topInk;
using testing_support::Ending;

// The standard axes of every entry but the normal-centred ones and the quantile-range ones.
void expectStandardAxes(const platform::Framebuffer& fb) {
  // The vertical axis runs in column 50 from row 10 down, the horizontal one in row 150 from
  // column 50 to 600. The pixels just outside the ends must be free of ink; the one at column 45
  // tells these axes from the standard normal's, whose horizontal axis starts at 40.
  EXPECT_EQ(fb.pixel(50, 10), kInk);
  EXPECT_EQ(fb.pixel(50, 149), kInk);
  EXPECT_NE(fb.pixel(50, 9), kInk);
  EXPECT_EQ(fb.pixel(600, 150), kInk);
  EXPECT_NE(fb.pixel(601, 150), kInk);
  EXPECT_NE(fb.pixel(45, 150), kInk);
}

// The curve right of the vertical axis and its mark reaches up to pixel row 30 and no
// higher, and the part at row 30 lies around the column of the mode.
void expectPeakAtRow30Around(const platform::Framebuffer& fb, int modeColumn) {
  // Rows 14 to 27 are in neither search, because the label of the vertical axis stands there in
  // text row 2. The pair (-1, -1) means that no ink was found.
  EXPECT_EQ(topInk(fb, 56, 560, 0, 13), std::make_pair(-1, -1));
  EXPECT_EQ(topInk(fb, 56, 560, 28, 144).second, 30);
  const auto [first, last] = grafkav_test::inkSpanOnRow(fb, 30, 56, 560);
  EXPECT_LE(first, modeColumn);
  EXPECT_GE(last, modeColumn);
  // Rounding to whole rows flattens the top into a run of columns, so the middle of the run is
  // compared with the mode, with two columns to spare.
  EXPECT_NEAR((first + last) / 2.0, modeColumn, 2.0);
}

// ---------------------------------------------------------------------------------------

TEST(StandardNormalEntry, ZeroCentredPointsWithThePeakAtRow30) {
  PlotSession s;
  s.console.type("2 ");
  EXPECT_EQ(s.runSection(densityEntryOf<model::StandardNormal>()), Ending::InputEnded);
  ASSERT_EQ(s.console.graphsShown.size(), 1u);
  const platform::Framebuffer& fb = s.console.graphsShown[0];
  EXPECT_EQ(fb.pixel(620, 300), kPaper);
  // The vertical axis at column 300, the horizontal one from 40.
  EXPECT_EQ(setRowsBetween(fb, 300, 0, 150).size(), 141u);
  EXPECT_EQ(fb.pixel(40, 150), kInk);
  EXPECT_NE(fb.pixel(50, 10), kInk);
  // Points: X(250) = 0 at row 30, X(100) = -1.548 and X(400) = 1.548 at 150 − 36.2,
  // X(1) = -2.5697 at 150 − 4.42; no point at step 0.
  EXPECT_EQ(fb.pixel(300, 30), kInk);
  EXPECT_EQ(topInk(fb, 0, 299, 28, 144).second, 30);
  EXPECT_EQ(topInk(fb, 301, 639, 28, 144).second, 30);
  EXPECT_EQ(grafkav_test::inkSpanOnRow(fb, 30, 282, 318), std::make_pair(292, 308))
      << "heights from 119.5 on, symmetric about 0";
  EXPECT_EQ(setRowsBetween(fb, 150, 0, 144), std::vector<int>{114});
  EXPECT_EQ(setRowsBetween(fb, 450, 0, 144), std::vector<int>{114});
  EXPECT_EQ(setRowsBetween(fb, 51, 0, 149), std::vector<int>{146});
  EXPECT_TRUE(setRowsBetween(fb, 50, 0, 149).empty());
  // Legend: the name alone.
  EXPECT_EQ(textRow(fb, 15), placed({{10, "Distribucion normal estandarizada"}}));
  EXPECT_EQ(textRow(fb, 16), "");
  EXPECT_EQ(textRow(fb, 17), "");
  // Integer marks -2 to 2, and 0.4 on the vertical axis.
  EXPECT_EQ(textRow(fb, 12), placed({{13, "-2"}, {25, "-1"}, {39, "0"}, {51, "1"}, {63, "2"}}));
  EXPECT_EQ(textRow(fb, 2), placed({{30, "0.40"}}));
  EXPECT_EQ(fb.pixel(265, 30), kInk);
}

// ---------------------------------------------------------------------------------------

TEST(NormalEntry, MeanZeroAndDeviationOneDrawsTheStandardCurveOnStandardAxes) {
  PlotSession standard;
  standard.console.type("2 ");
  standard.runSection(densityEntryOf<model::StandardNormal>());
  const platform::Framebuffer& reference = standard.console.graphsShown.at(0);

  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Normal>(), {"0", "1"});
  expectStandardAxes(fb);
  int compared = 0;
  for (int x = 56; x <= 550; ++x) {
    if (x == 300) continue;  // the standard normal's vertical axis
    EXPECT_EQ(setRowsBetween(fb, x, 35, 144), setRowsBetween(reference, x, 35, 144)) << x;
    ++compared;
  }
  EXPECT_EQ(compared, 494);
  EXPECT_EQ(textRow(fb, 15), placed({{10, "Distribucion normal"}}));
  EXPECT_EQ(textRow(fb, 16), placed({{10, "µ =  0   σ =  1"}}));
  // µ + 2.58σ is the 0.995 quantile, shown in free format.
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .995 )= 2.58"}}));
  EXPECT_EQ(textRow(fb, 12), placed({{9, "-2.27E+00"},
                                     {19, "-1.44E+00"},
                                     {29, "-6.19E-01"},
                                     {39, "0.21"},
                                     {49, "1.03"},
                                     {59, "1.86"},
                                     {69, "2.68"}}));
  EXPECT_EQ(textRow(fb, 2), placed({{9, "0.40"}}));
}

TEST(NormalEntry, ShiftedAndWiderCurve) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Normal>(), {"10", "2"});
  // L = 4.84, U = 15.16: the mean sits at step 250.
  expectPeakAtRow30Around(fb, 300);
  EXPECT_EQ(textRow(fb, 16), placed({{10, "µ =  10   σ =  2"}}));
  // The range ends at µ + 2.58σ = 15.16; the legend names the 0.995 quantile, 15.1517 (R
  // 4.2.2: qnorm(.995, 10, 2)), with the four digits 15.16 shows.
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .995 )= 15.15"}}));
  EXPECT_EQ(textRow(fb, 12),
            placed({{9, "5.46"}, {19, "7.11"}, {29, "8.76"}, {39, "10.4"}, {49, "12.1"}, {59, "13.7"}, {69, "15.4"}}));
  EXPECT_EQ(textRow(fb, 2), placed({{9, "0.20"}}));
}

TEST(NormalEntry, DeviationMustBeAboveZero) {
  for (const char* sigma : {"0", "-1"}) {
    PlotSession s;
    s.plotWith({"0", sigma});
    EXPECT_EQ(s.runSection(densityEntryOf<model::Normal>()), Ending::InputEnded);
    EXPECT_TRUE(s.console.graphsShown.empty()) << sigma;
  }
}

// ---------------------------------------------------------------------------------------

TEST(LogNormalEntry, JoinedCurveWithThePeakAtTheMode) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::LogNormal>(), {"0", "0.5"});
  expectStandardAxes(fb);
  // L = e^-1.29/100 = 0.002753, U = e^0.64 = 1.8965; the mode e^-0.25 = 0.7788 is step 204.9.
  expectPeakAtRow30Around(fb, 255);
  EXPECT_EQ(textRow(fb, 15), placed({{10, "Distribucion log-normal"}}));
  EXPECT_EQ(textRow(fb, 16), placed({{10, "µ* =  0   σ* =  .5"}}));
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .9 ) = 1.90"}}));
  EXPECT_EQ(textRow(fb, 2), placed({{9, "0.90"}}));
}

TEST(LogNormalEntry, DeviationAbove2EndsTheRangeAtTheMedian) {
  struct Case {
    const char* sigma;
    const char* item;
    const char* lastLabel;  // 1.02·(U − L) + L
  };
  // The range ends at e^2.56 = 12.94; the legend names the 0.9 quantile e^(2·1.2816) =
  // 12.976 (R 4.2.2: qlnorm(.9, 0, 2)).
  for (const Case& c : {Case{"2", "X( .9 ) = 13.0", "13.2"}, Case{"2.01", "X( .5 ) = 1.00", "1.02"}}) {
    PlotSession s;
    const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::LogNormal>(), {"0", c.sigma});
    EXPECT_EQ(textRow(fb, 17), placed({{10, c.item}})) << c.sigma;
    EXPECT_EQ(textRow(fb, 12).substr(68), c.lastLabel) << c.sigma;
  }
}

// ---------------------------------------------------------------------------------------

TEST(GammaEntry, ShapeOneHasItsPeakAtTheLeftEnd) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Gamma>(), {"1", "2"});
  expectStandardAxes(fb);
  // M = λ = 2; L = 4.94E-4, where the height is 120·e^(−2L): the point of step 0 at row
  // 30 lies on the vertical axis, and step 1 (X = 0.00584) starts at row 31.4.
  EXPECT_EQ(setRowsBetween(fb, 50, 0, 149).front(), 10);
  EXPECT_EQ(setRowsBetween(fb, 51, 31, 149).front(), 31);
  EXPECT_EQ(topInk(fb, 56, 560, 0, 13), std::make_pair(-1, -1));
  EXPECT_GT(topInk(fb, 56, 560, 28, 144).second, 31);
  EXPECT_EQ(textRow(fb, 2), placed({{9, "2.00"}}));
  EXPECT_EQ(textRow(fb, 15), placed({{10, "Distribucion Gamma"}}));
  EXPECT_EQ(textRow(fb, 16), placed({{10, "r =  1   Lambda =  2"}}));
  // The range ends at the Wilson-Hilferty value 2.67; the legend names the 0.995 quantile
  // ln(200)/2 = 2.6492 (R 4.2.2: qgamma(.995, 1, 2)).
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .995 ) = 2.65"}}));
}

TEST(GammaEntry, ShapeThreePeaksAtTheMode) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Gamma>(), {"3", "1"});
  // L = 0.01104, U = 9.3263; the mode 2 is step 106.8; M = 2e^-2 = 0.27.
  expectPeakAtRow30Around(fb, 157);
  // R 4.2.2: qgamma(.995, 3, 1) = 9.2738 (the range ends at 9.3263).
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .995 ) = 9.27"}}));
  EXPECT_EQ(textRow(fb, 2), placed({{9, "0.27"}}));
}

TEST(GammaEntry, ShapeBelowOneLeavesTheTopOfTheScreen) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Gamma>(), {"0.5", "1"});
  EXPECT_EQ(topInk(fb, 51, 70, 0, 144).second, 0);
  EXPECT_EQ(textRow(fb, 2), placed({{9, "1.00"}})) << "M = λ";
}

TEST(GammaEntry, ShapeOrRateNotAboveZeroRestartsTheCycle) {
  struct Case {
    std::initializer_list<std::string> values;
    bool rateAsked;
  };
  for (const Case& c : {Case{{"0"}, false}, Case{{"-2"}, false}, Case{{"2", "0"}, true}, Case{{"2", "-1"}, true}}) {
    PlotSession s;
    s.plotWith(c.values);
    EXPECT_EQ(s.runSection(densityEntryOf<model::Gamma>()), Ending::InputEnded);
    EXPECT_TRUE(s.console.graphsShown.empty());
    EXPECT_EQ(s.console.transcript().find("Tasa de fallas") != std::string::npos, c.rateAsked);
    EXPECT_EQ(s.console.screenRows()[3], "            DIGITA LA OPCION");
  }
}

// ---------------------------------------------------------------------------------------

TEST(WeibullEntry, ShapeTwoPeaksAtTheMode) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Weibull>(), {"2", "2"});
  expectStandardAxes(fb);
  // L = 0.006492, U = 4.2919; the mode √2 is step 163.98; M = 0.4289.
  expectPeakAtRow30Around(fb, 214);
  EXPECT_EQ(textRow(fb, 15), placed({{10, "Distribucion de WEIBULL"}}));
  EXPECT_EQ(textRow(fb, 16), placed({{10, "ß =  2   w =  2"}}));
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .99 ) = 4.29"}}));
  EXPECT_EQ(textRow(fb, 2), placed({{9, "0.43"}}));
}

TEST(WeibullEntry, ShapeOneTakesOneOverScaleAsPeak) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Weibull>(), {"2", "1"});
  EXPECT_EQ(textRow(fb, 2), placed({{9, "0.50"}}));
  EXPECT_EQ(fb.pixel(51, 30), kInk) << "the density at L is nearly 1/ß";
}

TEST(WeibullEntry, ShapeBelowOneLeavesTheTopOfTheScreen) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Weibull>(), {"1", "0.5"});
  EXPECT_EQ(topInk(fb, 51, 70, 0, 10).second, 0);
}

// ---------------------------------------------------------------------------------------

TEST(GumbelEntries, MinimumAndMaximumMirrorEachOther) {
  struct Case {
    const DensityEntry* entry;
    const char* name;
    const char* items;
    int modeColumn;  // step of x = Θ
  };
  const Case cases[] = {
      {&densityEntryOf<model::GumbelMinimum>(), "Distribucion de GUMBEL del mínimo",
       "X( .01 ) = -4.60E+00   X( .99 ) = 1.53", 425},
      {&densityEntryOf<model::GumbelMaximum>(), "Distribucion de GUMBEL del máximo",
       "X( .01 ) = -1.53E+00   X( .99 ) = 4.60", 175},
  };
  for (const Case& c : cases) {
    PlotSession s;
    const platform::Framebuffer& fb = s.graphOf(*c.entry, {"1", "0"});
    expectStandardAxes(fb);
    expectPeakAtRow30Around(fb, c.modeColumn);
    EXPECT_EQ(textRow(fb, 15), placed({{10, c.name}}));
    EXPECT_EQ(textRow(fb, 16), placed({{10, "ß =  1   Θ =  0"}}));
    EXPECT_EQ(textRow(fb, 17), placed({{10, c.items}})) << c.name;
    EXPECT_EQ(textRow(fb, 2), placed({{9, "0.37"}}));
  }
}

TEST(GumbelEntries, AnyModeIsAcceptedButTheScaleIsChecked) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::GumbelMinimum>(), {"1", "-5"});
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .01 ) = -9.60E+00   X( .99 ) = -3.47E+00"}}));

  PlotSession rejected;
  rejected.console.type("2");
  rejected.console.typeLine("0");
  EXPECT_EQ(rejected.runSection(densityEntryOf<model::GumbelMaximum>()), Ending::InputEnded);
  EXPECT_EQ(rejected.console.transcript().find("Modo"), std::string::npos);
}

TEST(GumbelEntries, TheLegendShowsTheFractileItselfNotTheSingleItIsRoundedTo) {
  // ln(−ln 0.99)·ß for the single ß = 3.98900008 is −18.3499956 (mpmath 1.3.0, 30 digits):
  // −18.3 at three digits. The range end, rounded to a single, is −18.3500004, which showed
  // as −18.4.
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::GumbelMinimum>(), {"3.989", "0"});
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .01 ) = -1.83E+01   X( .99 ) = 6.09"}}));
}

// ---------------------------------------------------------------------------------------

TEST(ParetoEntry, StartsAtTheMinimumValue) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Pareto>(), {"1", "2"});
  expectStandardAxes(fb);
  // L = Θ = 1, U = 10, M = b/Θ = 2; the first line starts at X(1) = 1.018, height 113.8.
  EXPECT_EQ(fb.pixel(51, 36), kInk);
  EXPECT_TRUE(setRowsBetween(fb, 51, 0, 29).empty());
  EXPECT_TRUE(setRowsBetween(fb, 51, 31, 35).empty());
  // Step 50 (X = 1.9) stands at height 17.495, row 132.505.
  EXPECT_EQ(setRowsBetween(fb, 100, 28, 144), std::vector<int>{133});
  EXPECT_EQ(textRow(fb, 15), placed({{10, "Distribucion de PARETO"}}));
  EXPECT_EQ(textRow(fb, 16), placed({{10, "Θ =  1   b =  2"}}));
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .99 )=10.0"}}));
  EXPECT_EQ(textRow(fb, 12).substr(8, 4), "1.54");
  EXPECT_EQ(textRow(fb, 2), placed({{9, "2.00"}}));
}

// ---------------------------------------------------------------------------------------

TEST(ChiSquareEntry, FourDegreesPeakAtTwo) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::ChiSquare>(), {"4"});
  expectStandardAxes(fb);
  // L = 0.01062, U = 14.969, M = e^-1/2 = 0.184; the mode 2 is step 66.5.
  expectPeakAtRow30Around(fb, 116);
  EXPECT_EQ(textRow(fb, 15), placed({{10, "Distribucion Chi-Cuadrado"}}));
  EXPECT_EQ(textRow(fb, 16), placed({{10, "Número de grados de libertad =  4"}}));
  // R 4.2.2: qchisq(.995, 4) = 14.860 (the range ends at 14.969).
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .995 ) = 14.9"}}));
  EXPECT_EQ(textRow(fb, 2), placed({{9, "0.18"}}));
}

TEST(ChiSquareEntry, TwoDegreesTakeOneHalfAsPeakAndStartAtStep0) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::ChiSquare>(), {"2"});
  EXPECT_EQ(textRow(fb, 2), placed({{9, "0.50"}}));
  // Joined from step 0: the first line leaves column 50 at row 150 − 120·e^(−L/2).
  EXPECT_EQ(fb.pixel(51, 30), kInk);
}

TEST(ChiSquareEntry, OneDegreeLeavesTheTopAndNoneRestarts) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::ChiSquare>(), {"1"});
  EXPECT_EQ(topInk(fb, 50, 70, 0, 144).second, 0);

  for (const char* n : {"0", "-3"}) {
    PlotSession rejected;
    rejected.plotWith({n});
    EXPECT_EQ(rejected.runSection(densityEntryOf<model::ChiSquare>()), Ending::InputEnded);
    EXPECT_TRUE(rejected.console.graphsShown.empty()) << n;
  }
}

}  // namespace
}  // namespace grafkav
