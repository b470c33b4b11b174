// The densities whose plot range comes from quantile searches, drawn through their sections.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grafkav/density_catalogue.h"
#include "plot_session.h"

namespace grafkav {
namespace {

using grafkav_test::inkSpanOnRow;
using grafkav_test::kInk;
using grafkav_test::placed;
using grafkav_test::PlotSession;
using grafkav_test::setRowsBetween;
using grafkav_test::textRow;
using grafkav_test::topInk;
using testing_support::Ending;

const std::pair<int, int> kNone{-1, -1};

// The dotted axis: points on the even rows 10 to 80 of column 50.
void expectDottedAxis(const platform::Framebuffer& fb) {
  for (int y = 10; y <= 80; y += 2) EXPECT_EQ(fb.pixel(50, y), kInk) << y;
  EXPECT_NE(fb.pixel(50, 81), kInk);
  EXPECT_NE(fb.pixel(50, 9), kInk);
  EXPECT_EQ(fb.pixel(600, 150), kInk);
}

// ---------------------------------------------------------------------------------------
// Beta (0;1)

TEST(BetaEntry, UShapeUsesAQuarterScaleAndLeavesOutItsArms) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Beta>(), {"0.5", "0.5"});
  // M = f(0.5) = 2/π drawn at 30 pixels: the bottom of the U at row 120, near the column
  // of 0.5 (302.5); the vertical axis shows 4M = 2.546.
  EXPECT_NE(inkSpanOnRow(fb, 120, 290, 315).first, -1);
  EXPECT_EQ(topInk(fb, 56, 560, 121, 144), kNone);
  EXPECT_EQ(textRow(fb, 2), placed({{4, "2.55"}}));
  // Nothing above 140 pixels: rows 0 to 9 stay empty.
  EXPECT_EQ(topInk(fb, 0, 639, 0, 9), kNone);
  // x = 0 at column 49.9 and x = 1 at 555: both dotted.
  for (int y = 10; y <= 80; y += 2) {
    EXPECT_EQ(fb.pixel(50, y), kInk) << y;
    EXPECT_EQ(fb.pixel(555, y), kInk) << y;
  }
  EXPECT_EQ(textRow(fb, 15), placed({{10, "Distribucion Beta (0;1)"}}));
  EXPECT_EQ(textRow(fb, 16), placed({{10, "a =  .5   b =  .5"}}));
  // U is capped at 0.99: only the item of 0.01 is shown, and the seventh mark is missing.
  // R 4.2.2: qbeta(.01, .5, .5) = 2.4672E-04 (the search ended at 2.46E-04).
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .01 ) =  2.47E-04"}}));
  EXPECT_EQ(
      textRow(fb, 12),
      placed({{9, " 5.96E-02"}, {19, "0.22"}, {29, "0.38"}, {39, "0.53"}, {49, "0.69"}, {59, "0.85"}, {70, "1"}}));
  EXPECT_NE(fb.pixel(560, 146), kInk);
  EXPECT_EQ(fb.pixel(555, 146), kInk);
  // The vertical-axis mark starts 5 pixels left of x = 0.
  EXPECT_EQ(setRowsBetween(fb, 45, 28, 140), std::vector<int>{30});
  EXPECT_EQ(fb.pixel(65, 30), kInk);
}

TEST(BetaEntry, ShapeBelowOneOnTheLeftTakesTheDensityAtL) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Beta>(), {"0.5", "2"});
  // L = 4.43E-05 (the search's), where the density is 112.7: drawn at row 30, falling
  // steeply to step 1.
  EXPECT_EQ(textRow(fb, 2), placed({{4, "113"}}));
  EXPECT_TRUE(setRowsBetween(fb, 50, 0, 29).empty());
  EXPECT_EQ(setRowsBetween(fb, 50, 31, 40).size(), 10u);
  // R 4.2.2: qbeta(.01, .5, 2) = 4.4446E-05, qbeta(.99, .5, 2) = 0.84126.
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .01 ) =  4.44E-05   X( .99 ) = 0.84"}}));
  // x = 1 lies at column 644: no dotted verticals and no mark 1.
  EXPECT_NE(fb.pixel(50, 10), kInk);
  EXPECT_EQ(textRow(fb, 12).find(" 1"), std::string::npos);
}

TEST(BetaEntry, BellShapePeaksAtTheModeAndKeepsMarkOneOffTheLastColumn) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Beta>(), {"2", "3"});
  // Mode 1/3 at column 228.3, M = 16/9.
  EXPECT_EQ(topInk(fb, 56, 560, 28, 144).second, 30);
  const auto [first, last] = inkSpanOnRow(fb, 30, 56, 560);
  EXPECT_NEAR((first + last) / 2.0, 228, 2.0);
  EXPECT_EQ(textRow(fb, 2), placed({{4, "1.78"}}));
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .01 ) =  4.20E-02   X( .99 ) = 0.86"}}));
  // x = 1 at column 636.2: its dotted vertical and stroke are drawn, but its label, which
  // would start in column 80, is left out.
  EXPECT_EQ(fb.pixel(636, 10), kInk);
  EXPECT_EQ(fb.pixel(636, 146), kInk);
  EXPECT_EQ(fb.textAt(12, 80), U' ');
  EXPECT_EQ(fb.textAt(13, 1), U' ');
}

TEST(BetaEntry, LeftEndMovedTo001IsNotNamedAsThe001Quantile) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Beta>(), {"0.05", "1"});
  // The 0.01 quantile, 1E-40, is found as 0: the range starts at 0.01 instead.
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .99 ) = 0.82"}}));
  EXPECT_EQ(textRow(fb, 12).substr(8, 9), " 5.85E-02") << "the first mark: 0.06·(0.8179 − 0.01) + 0.01";
}

TEST(BetaEntry, ShapesMustBeAboveZero) {
  for (std::initializer_list<std::string> values : {std::initializer_list<std::string>{"0"}, {"1", "-1"}}) {
    PlotSession s;
    s.plotWith(values);
    EXPECT_EQ(s.runSection(densityEntryOf<model::Beta>()), Ending::InputEnded);
    EXPECT_TRUE(s.console.graphsShown.empty());
  }
}

// ---------------------------------------------------------------------------------------
// Inverted gamma

TEST(InvertedGammaEntry, RareShapeIsAnsweredAndAskedAgainInPlace) {
  PlotSession s;
  s.plotWith({"0.2", "0.3", "1"});
  EXPECT_EQ(s.runSection(densityEntryOf<model::InvertedGamma>()), Ending::InputEnded);
  ASSERT_EQ(s.console.graphsShown.size(), 1u);
  // The dialogue's lines as written (the screen was cleared for the menu since).
  const std::string& transcript = s.console.transcript();
  const std::string expected =
      "DISTRIBUCION GAMMA INVERTIDA\n\n"
      "Número prefijado de fallas (Parámetro de forma) r = 0.2\n\n"
      "r= .2  es un valor infrecuente\n"
      "Número prefijado de fallas (Parámetro de forma) r = 0.3\n\n"
      "Tasa de fallas lambda (Parámetro de escala) = 1\n\n";
  EXPECT_NE(transcript.find(expected), std::string::npos) << transcript;
  EXPECT_EQ(textRow(s.console.graphsShown[0], 16), placed({{10, "r =  .3   Lambda =  1"}}));
}

TEST(InvertedGammaEntry, ShapeUpTo2EndsAtThe08Quantile) {
  struct Case {
    const char* r;
    const char* items;
    const char* peak;
  };
  // r = 2: L = 2/13.2767, U = 2/1.64877; r = 2.5: L = 2/15.0863, U = 2/0.554296.
  for (const Case& c : {Case{"2", "X( .01 )= 0.15   X( .8 ) = 1.21", "1.34"},
                        Case{"2.5", "X( .01 )= 0.13   X( .99 ) = 3.61", "1.82"}}) {
    PlotSession s;
    const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::InvertedGamma>(), {c.r, "1"});
    expectDottedAxis(fb);
    EXPECT_EQ(textRow(fb, 15), placed({{10, "Distribucion Gamma invertida"}}));
    EXPECT_EQ(textRow(fb, 17), placed({{10, c.items}})) << c.r;
    EXPECT_EQ(textRow(fb, 2), placed({{9, c.peak}})) << c.r;
    EXPECT_EQ(topInk(fb, 56, 560, 28, 144).second, 30) << c.r;
  }
}

TEST(InvertedGammaEntry, PeakStandsAtTheMode) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::InvertedGamma>(), {"2", "1"});
  // Mode λ/(r + 1) = 1/3 at column 136.
  const auto [first, last] = inkSpanOnRow(fb, 30, 56, 560);
  EXPECT_NEAR((first + last) / 2.0, 136, 2.0);
}

TEST(InvertedGammaEntry, ScaleNotAboveZeroRestartsTheCycle) {
  for (const char* lambda : {"0", "-1"}) {
    PlotSession s;
    s.plotWith({"1", lambda});
    EXPECT_EQ(s.runSection(densityEntryOf<model::InvertedGamma>()), Ending::InputEnded);
    EXPECT_TRUE(s.console.graphsShown.empty()) << lambda;
    EXPECT_EQ(s.console.screenRows()[3], "            DIGITA LA OPCION");
  }
}

// ---------------------------------------------------------------------------------------
// Inverted beta

TEST(InvertedBetaEntry, ShapesUpTo1UseThe02And08Quantiles) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::InvertedBeta>(), {"1", "1", "1"});
  expectDottedAxis(fb);
  EXPECT_EQ(textRow(fb, 15), placed({{10, "Distribucion Beta invertida"}}));
  EXPECT_EQ(textRow(fb, 16), placed({{10, "a =  1   b =  1   τ =  1"}}));
  EXPECT_EQ(textRow(fb, 17), placed({{10, "X( .2 )=0.25   X( .8 )=4.00"}}));
  // f(x) = 1/(1 + x)²: the mode 0 lies left of L = 0.25, where the curve starts at
  // 1/1.25² = 0.64 of f(0). The peak is that density, so that the curve starts at the mark
  // (it stood at row 73 under a mark of 1.00 before).
  EXPECT_EQ(fb.pixel(50, 30), kInk);
  EXPECT_TRUE(setRowsBetween(fb, 51, 0, 29).empty());
  EXPECT_EQ(textRow(fb, 2), placed({{9, "0.64"}}));
}

TEST(InvertedBetaEntry, LargerShapesUseThe001And099QuantilesAndPeakAtTheMode) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::InvertedBeta>(), {"3", "4", "2"});
  EXPECT_EQ(textRow(fb, 17).substr(9, 8), "X( .01 )");
  EXPECT_NE(textRow(fb, 17).find("   X( .99 )="), std::string::npos);
  EXPECT_EQ(topInk(fb, 56, 560, 28, 144).second, 30);
}

TEST(InvertedBetaEntry, HeightsAbove140AreLeftOut) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::InvertedBeta>(), {"0.5", "2", "1"});
  EXPECT_EQ(topInk(fb, 51, 639, 0, 9), kNone);
  EXPECT_NE(topInk(fb, 51, 560, 10, 144), kNone);
}

TEST(InvertedBetaEntry, EveryParameterIsCheckedAtOnce) {
  struct Case {
    std::initializer_list<std::string> values;
    const char* lastPrompt;
  };
  for (const Case& c : {Case{{"0"}, "Primer"}, Case{{"1", "0"}, "Segundo"}, Case{{"1", "1", "0"}, "escala"}}) {
    PlotSession s;
    s.plotWith(c.values);
    EXPECT_EQ(s.runSection(densityEntryOf<model::InvertedBeta>()), Ending::InputEnded);
    EXPECT_TRUE(s.console.graphsShown.empty());
    const std::string& t = s.console.transcript();
    EXPECT_NE(t.find(c.lastPrompt), std::string::npos);
    if (std::string(c.lastPrompt) == "Primer") {
      EXPECT_EQ(t.find("Segundo"), std::string::npos);
    }
    if (std::string(c.lastPrompt) == "Segundo") {
      EXPECT_EQ(t.find("escala"), std::string::npos);
    }
  }
}

// ---------------------------------------------------------------------------------------
// Student t

TEST(StudentEntry, OneDegreeSpansAboutMinus31p8To31p8) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Student>(), {"1"});
  // Zero-centred axes at column 300, the peak H(0) = 120 at row 30 on them.
  EXPECT_EQ(setRowsBetween(fb, 300, 10, 150).size(), 141u);
  EXPECT_EQ(fb.pixel(40, 150), kInk);
  EXPECT_NEAR(topInk(fb, 301, 560, 28, 144).second, 31, 1);
  EXPECT_NEAR(topInk(fb, 282, 299, 28, 144).second, 31, 1);
  EXPECT_EQ(textRow(fb, 15), placed({{10, "Distribucion t de STUDENT"}}));
  EXPECT_EQ(textRow(fb, 16), placed({{10, "Número de grados de libertad: 1"}}));
  EXPECT_EQ(textRow(fb, 17), placed({{10, "T( .99 ) = 31.8"}}));
  // Every stroke from -3 to 3, crowded around column 300, labelled -3, 0 and 3. The range
  // is not quite symmetric: its left end is the fractile of 0.01 itself, −31.82051, and
  // no longer the negative of the fractile of 1 − 0.01 in single precision, 0.99000001
  // (−31.82055); 0 falls a hair left of pixel 300, and its label one column left.
  for (int x : {276, 284, 292, 300, 308, 316, 324}) EXPECT_EQ(fb.pixel(x, 146), kInk) << x;
  EXPECT_EQ(textRow(fb, 12), placed({{35, "-3"}, {38, "0"}, {41, "3"}}));
  EXPECT_EQ(textRow(fb, 2), placed({{30, "0.32"}}));
}

TEST(StudentEntry, ThirtyDegreesSpanAboutMinus2p46To2p46) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::Student>(), {"30"});
  EXPECT_EQ(textRow(fb, 17), placed({{10, "T( .99 ) = 2.46"}}));
  // Marks -2 to 2 at 500·(v + 2.4573)/4.9145 + 50; -3 and 3 lie outside.
  for (int x : {97, 198, 300, 402, 503}) EXPECT_EQ(fb.pixel(x, 146), kInk) << x;
  EXPECT_EQ(textRow(fb, 12), placed({{12, "-2"}, {25, "-1"}, {39, "0"}, {51, "1"}, {64, "2"}}));
  EXPECT_EQ(textRow(fb, 2), placed({{30, "0.40"}}));
}

TEST(StudentEntry, DegreesNotAboveZeroRestartTheCycle) {
  for (const char* nu : {"0", "-2"}) {
    PlotSession s;
    s.plotWith({nu});
    EXPECT_EQ(s.runSection(densityEntryOf<model::Student>()), Ending::InputEnded);
    EXPECT_TRUE(s.console.graphsShown.empty()) << nu;
  }
}

// ---------------------------------------------------------------------------------------
// Fisher-Snedecor

TEST(FisherSnedecorEntry, RangeProbabilitiesFollowTheDegreesOfFreedom) {
  struct Case {
    const char* n1;
    const char* n2;
    const char* items;
  };
  const Case cases[] = {
      {"2", "3", "X( .2 )=0.24   X( .8 )=2.89"},
      {"2", "4", "X( .2 )=0.24   X( .5 )=0.83"},
      {"6", "10", "X( .01 )=0.13   X( .99 )=5.39"},
  };
  for (const Case& c : cases) {
    PlotSession s;
    const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::FisherSnedecor>(), {c.n1, c.n2});
    expectDottedAxis(fb);
    EXPECT_EQ(textRow(fb, 15), placed({{10, "Distribucion F de FISHER-SNEDECOR"}}));
    EXPECT_EQ(textRow(fb, 17), placed({{10, c.items}})) << c.n1 << " " << c.n2;
  }
}

TEST(FisherSnedecorEntry, ThreeNumeratorDegreesUseThe001And099Quantiles) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::FisherSnedecor>(), {"3", "10"});
  EXPECT_EQ(textRow(fb, 16), placed({{10, "N1 =  3   N2 =  10"}}));
  EXPECT_EQ(textRow(fb, 17).substr(9, 8), "X( .01 )");
  EXPECT_NE(textRow(fb, 17).find("   X( .99 )="), std::string::npos);
  EXPECT_EQ(topInk(fb, 56, 560, 28, 144).second, 30) << "the mode 0.278 lies in the range";
}

TEST(FisherSnedecorEntry, TwoNumeratorDegreesFallFromTheDensityAtTheLeftEnd) {
  PlotSession s;
  const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::FisherSnedecor>(), {"2", "3"});
  // The density falls from f(0) = 1, left of L = 0.2406, where it is 0.6894 (R 4.2.2:
  // df(qf(.2, 2, 3), 2, 3)): the peak is the density at L, where the curve starts at the
  // mark (it stood at row 67 under a mark of 1.00 before).
  EXPECT_EQ(fb.pixel(50, 30), kInk);
  EXPECT_TRUE(setRowsBetween(fb, 51, 0, 29).empty());
  EXPECT_EQ(textRow(fb, 2), placed({{9, "0.69"}}));
}

// Below 2 numerator degrees of freedom the density is unbounded at 0: the peak is the
// largest density over the range, the density at L, so that the curve starts at the top of
// the frame and the vertical axis shows a density the curve reaches. (The constant C,
// 1/π here and 3.1E+22 for N1 = 1, N2 = 30, is no density of the curve at all.) The
// references are scipy 1.10's stats.f.pdf at stats.f.ppf(.2, 1, N2).
TEST(FisherSnedecorEntry, OneNumeratorDegreeTakesTheDensityAtTheLeftEndAsPeak) {
  struct Case {
    const char* n2;
    const char* peak;  // f.pdf(L): 0.88611, 1.44103, 1.49650
    const char* items;
  };
  const Case cases[] = {
      {"1", "0.89", "X( .2 )=0.11   X( .8 )=9.47"},
      {"10", "1.44", "X( .2 )= 6.77E-02   X( .5 )=0.49"},
      {"30", "1.50", "X( .2 )= 6.53E-02   X( .5 )=0.47"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n2);
    PlotSession s;
    const platform::Framebuffer& fb = s.graphOf(densityEntryOf<model::FisherSnedecor>(), {"1", c.n2});
    EXPECT_EQ(textRow(fb, 2), placed({{9, c.peak}}));
    EXPECT_EQ(textRow(fb, 17), placed({{10, c.items}}));
    // The curve starts 120 pixels above the base line, at the height of the axis mark.
    EXPECT_NEAR(topInk(fb, 51, 53, 28, 144).second, 30, 1);
  }
}

TEST(FisherSnedecorEntry, DegreesMustBeAboveZero) {
  for (std::initializer_list<std::string> values : {std::initializer_list<std::string>{"0"}, {"2", "0"}}) {
    PlotSession s;
    s.plotWith(values);
    EXPECT_EQ(s.runSection(densityEntryOf<model::FisherSnedecor>()), Ending::InputEnded);
    EXPECT_TRUE(s.console.graphsShown.empty());
  }
}

}  // namespace
}  // namespace grafkav
