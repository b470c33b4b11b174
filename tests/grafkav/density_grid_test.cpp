// Properties of every density entry over a grid of parameters, large degrees of freedom
// and shapes near their limits included: each draws a curve that reaches the top half of
// the frame and meets its peak mark, every label stays on its row, apart from its
// neighbours, and every fractile of the legend is true to its printed digits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "grafkav/density_catalogue.h"
#include "grafkav/distribution_section.h"
#include "grafkav/parameter_dialogue.h"
#include "numlib/models.h"
#include "plot_session.h"

namespace grafkav {
namespace {

using grafkav_test::kInk;
using grafkav_test::PlotSession;
using grafkav_test::textRow;

// The parameters of each entry, as typed, in the order the dialogue asks for them.
using ParameterSets = std::vector<std::vector<std::string>>;

ParameterSets allPairs(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  ParameterSets sets;
  for (const std::string& a : first) {
    for (const std::string& b : second) sets.push_back({a, b});
  }
  return sets;
}

const std::map<int, ParameterSets>& grid() {
  static const std::map<int, ParameterSets> kGrid = [] {
    std::map<int, ParameterSets> g;
    g[6] = {{}};
    // σ small against µ leaves no range a single can tell apart: that case has its line.
    g[7] = allPairs({"0"}, {"1E-30", ".001", "1", "1E6"});
    for (const auto& set : allPairs({"1000", "-1E6"}, {"1", "1E6"})) g[7].push_back(set);
    g[7].erase(std::find(g[7].begin(), g[7].end(), std::vector<std::string>{"-1E6", "1"}));
    g[8] = allPairs({"0", "5"}, {".1", "1", "2", "2.5", "5"});
    g[9] = allPairs({".05", ".1", ".5", "1", "3", "100", "10000"}, {".01", "1", "100"});
    g[10] = allPairs({".001", "1", "1000"}, {".2", ".3", ".5", "1", "2", "10"});
    g[11] = allPairs({".001", "1", "1000"}, {"-1000", "0", "1000"});
    g[12] = g[11];
    g[13] = allPairs({".01", "1", "1000"}, {".5", "1", "2", "10"});
    g[14] = allPairs({".5", "1", "2", "10", "500", "1000"}, {".5", "1", "2", "10", "500", "1000"});
    g[15] = allPairs({".3", "1", "2", "2.5", "10", "1000"}, {".01", "1", "100"});
    for (const auto& ab : allPairs({".5", "1", "3", "300", "1000"}, {".5", "1", "3", "300", "1000"})) {
      for (const char* tau : {".1", "1", "10"}) g[16].push_back({ab[0], ab[1], tau});
    }
    for (const char* n : {".001", ".01", ".05", ".3", "1", "2", "4", "30", "300", "10000", "1E6"}) g[17].push_back({n});
    for (const char* nu : {".5", "1", "2", "30", "1000", "1E6"}) g[18].push_back({nu});
    g[19] = allPairs({".5", "1", "2", "3", "4", "10", "1000"}, {"1", "3", "30", "320", "1000", "100000"});
    return g;
  }();
  return kGrid;
}

// More graphs for the labels: ranges whose values are enormous, tiny or narrow for their
// place, where marks less apart than a unit of the seventh digit, or of the third in the
// exponent form that nine cells hold, cannot all be told apart (−1E6 ± 2.58, marks 0.83
// apart). They are checked for their rows, not for telling neighbours apart. (A Pareto with
// b below 1 puts nearly all its mass in the first step of its range, which ends at
// Θ·100^(1/b): its curve lies on the axis, but its labels count.)
std::map<int, ParameterSets> crowdedLabelGrid() {
  std::map<int, ParameterSets> g;
  g[7].push_back({"-1E6", "1"});
  for (const auto& set : ParameterSets{{"1", ".1"}, {"1", ".5"}, {"1000", ".2"}, {"1E-30", ".1"}}) g[13].push_back(set);
  for (const auto& set : ParameterSets{{"1E30", "1E25"}, {"-1E-30", "1E-35"}, {"100", ".01"}}) g[7].push_back(set);
  for (const auto& set : ParameterSets{{".01", "1E5"}, {"1E-20", "1E-18"}}) g[12].push_back(set);
  return g;
}

// The graph of an entry as its dialogue sets it up.
Graph graphFor(const DensityEntry& entry, const std::vector<std::string>& values, float pi) {
  Graph g;
  g.pi = pi;
  std::vector<float> asked;
  for (const std::string& v : values) asked.push_back(std::stof(v));
  placeValues(entry, asked, g);
  entry.compute(g);
  return g;
}

std::string describe(const DensityEntry& entry, const std::vector<std::string>& values) {
  std::string text = "code " + std::to_string(entry.code);
  for (const std::string& v : values) text += " " + v;
  return text;
}

TEST(DensityGrid, EveryEntryCoversTheWholeCatalogue) {
  for (const DensityEntry* entry : densityCatalogue()) EXPECT_EQ(grid().count(entry->code), 1u) << entry->code;
}

// The curve alone, on a blank screen, has a pixel 60 to 120 pixels above the base line
// (rows 30 to 90): it fills the frame rather than hugging the axis or running above it.
// And it comes up to within a tenth of its height of the peak mark (row 30) or runs above
// it: no curve tops out far below its mark or lies flat on the axis (the Pareto with b ≤ 1,
// the Weibull with w = 0.2, the log-normal with σ* = 5, F(2, 3) and the inverted beta with
// a = 1 did).
TEST(DensityGrid, EveryCurveReachesTheTopHalfOfTheFrameAndMeetsItsPeakMark) {
  const float pi = makePlotterState("").pi;
  for (const DensityEntry* entry : densityCatalogue()) {
    for (const std::vector<std::string>& values : grid().at(entry->code)) {
      SCOPED_TRACE(describe(*entry, values));
      const Graph g = graphFor(*entry, values, pi);
      if (!graphHasValues(g)) {
        ADD_FAILURE() << missingValuesLine(g);
        continue;
      }
      platform::Framebuffer fb;
      fb.clear();
      fb.setDrawColour(kInk);
      drawCurve(fb, *entry, g);
      int inTopHalf = 0;
      for (int x = 50; x <= 551; ++x) {
        for (int y = 30; y <= 90; ++y) inTopHalf += fb.pixel(x, y) == kInk ? 1 : 0;
      }
      EXPECT_GT(inTopHalf, 0) << "L = " << g.L << ", U = " << g.U << ", M = " << g.M;
      EXPECT_LE(grafkav_test::topInk(fb, 50, 552, 0, 149).second, 42) << "M = " << g.M;
    }
  }
}

// The whole graph: the scale labels of row 12 keep a blank between neighbours (the cell
// before the next label's column) and none wraps onto row 13; the peak label on row 2 and
// the legend's rows end within their rows. On the grid, neighbouring labels also show
// different numbers; the crowded ranges are checked for their rows alone.
void expectLabelsOnTheirRows(const DensityEntry& entry, const std::vector<std::string>& values, bool neighboursDiffer) {
  SCOPED_TRACE(describe(entry, values));
  PlotSession s;
  s.plotWith(values);
  s.runSection(entry);
  if (s.console.graphsShown.size() != 1) {
    ADD_FAILURE() << "no graph";
    return;
  }
  const platform::Framebuffer& fb = s.console.graphsShown.back();
  for (int row : {3, 13, 18}) EXPECT_EQ(textRow(fb, row), "") << "row " << row;
  // The peak label starts on column 4, 9 or 30 and holds nine characters at most.
  const std::string peakRow = textRow(fb, 2);
  EXPECT_LE(peakRow.size(), 38u) << peakRow;
  if (entry.look.marks != MarksForm::Standard && entry.look.marks != MarksForm::Beta) return;
  const std::string row = textRow(fb, 12);
  for (int k = 1; k < 7; ++k) EXPECT_EQ(fb.textAt(12, 10 * k + 8), U' ') << row;
  if (!neighboursDiffer) return;
  std::string previous;
  for (int k = 1; k <= 7; ++k) {
    const std::size_t start = static_cast<std::size_t>(10 * k - 2);
    if (row.size() <= start) break;
    std::string label = row.substr(start, 9);
    label.erase(0, label.find_first_not_of(' '));
    label.erase(label.find_last_not_of(' ') + 1);
    if (label.empty()) continue;
    EXPECT_NE(label, previous) << row;
    previous = label;
  }
}

TEST(DensityGrid, EveryLabelStaysOnItsRow) {
  const std::map<int, ParameterSets> crowded = crowdedLabelGrid();
  for (const DensityEntry* entry : densityCatalogue()) {
    for (const std::vector<std::string>& values : grid().at(entry->code)) expectLabelsOnTheirRows(*entry, values, true);
    const auto more = crowded.find(entry->code);
    if (more == crowded.end()) continue;
    for (const std::vector<std::string>& values : more->second) expectLabelsOnTheirRows(*entry, values, false);
  }
}

// The distribution function F of an entry at x, from the single-precision library (its own
// algorithms, apart from the Boost.Math fractiles the legend prints).
double distributionFunction(int code, const Graph& g, double x) {
  const float at = static_cast<float>(x);
  switch (code) {
    case 7: {
      const auto m = familyOf<model::Normal<float>>(g);
      return numlib::cdf(model::StandardNormal<float>{}, static_cast<float>((x - m.mu) / m.sigma));
    }
    case 8: {
      const auto m = familyOf<model::LogNormal<float>>(g);
      if (!(x > 0.0)) return 0.0;
      return numlib::cdf(model::StandardNormal<float>{}, static_cast<float>((std::log(x) - m.mu) / m.sigma));
    }
    case 9: return numlib::cdf(familyOf<model::Gamma<float>>(g), at);
    case 10: return numlib::cdf(familyOf<model::Weibull<float>>(g), x);
    case 11: return numlib::cdf(familyOf<model::GumbelMinimum<float>>(g), x);
    case 12: return numlib::cdf(familyOf<model::GumbelMaximum<float>>(g), x);
    case 13: return numlib::cdf(familyOf<model::Pareto<float>>(g), x);
    case 14: return numlib::cdf(familyOf<model::Beta<float>>(g), at);
    case 15: {
      // P(λ/G ≤ x) = P(G ≥ λ/x) for G gamma with shape r and rate 1.
      const auto m = familyOf<model::InvertedGamma<float>>(g);
      if (!(x > 0.0)) return 0.0;
      return 1.0 - numlib::cdf(model::Gamma<float>{.r = m.r, .L = 1.0f}, static_cast<float>(m.lambda / x));
    }
    case 16: {
      // P(τ·(a/b)·F ≤ x) for F Fisher-distributed with 2a and 2b degrees of freedom.
      const auto m = familyOf<model::InvertedBeta<float>>(g);
      const model::FisherSnedecor<float> f{.n1 = 2.0f * m.a, .n2 = 2.0f * m.b};
      return numlib::cdf(f, static_cast<float>(x * m.b / (static_cast<double>(m.tau) * m.a)));
    }
    case 17: return numlib::cdf(familyOf<model::ChiSquare<float>>(g), at);
    case 18: return numlib::cdf(familyOf<model::Student<float>>(g), at);
    case 19: return numlib::cdf(familyOf<model::FisherSnedecor<float>>(g), at);
    default: return std::nan("");
  }
}

// One item of the legend's row 17: its probability and its value as printed.
struct PrintedItem {
  double probability;
  std::string value;
};

std::vector<PrintedItem> legendItems(const std::string& row) {
  std::vector<PrintedItem> items;
  for (std::size_t at = row.find("( "); at != std::string::npos; at = row.find("( ", at + 1)) {
    const std::size_t close = row.find(')', at);
    const std::size_t equals = row.find('=', close);
    std::size_t end = row.find("   ", equals + 2);
    if (end == std::string::npos) end = row.size();
    std::string value = row.substr(equals + 1, end - equals - 1);
    value.erase(std::remove(value.begin(), value.end(), ' '), value.end());
    value.erase(std::remove(value.begin(), value.end(), '%'), value.end());
    items.push_back({std::strtod(row.substr(at + 2, close - at - 2).c_str(), nullptr), value});
  }
  return items;
}

// Half a unit of the last place a printed number shows: 5E-05 for "1.23E-02", 0.05 for
// "10.6", 0.5 for "1234".
double halfUnit(const std::string& text) {
  const std::size_t e = text.find('E');
  const std::string mantissa = text.substr(0, e);
  const std::size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  return 0.5 * std::pow(10.0, exponent - decimals);
}

// Every fractile of the legend is the true fractile to its printed digits: the distribution
// function, evaluated half a unit of the last printed place below and above the printed
// value, brackets the item's probability (within 1E-6, the library's own error and that of
// rounding x to a single). A legend that printed the Wilson-Hilferty 10.7 for the chi-square
// with 2 degrees of freedom fails here: F(10.65) = 0.99513.
TEST(DensityGrid, EveryLegendFractileIsTrueToItsPrintedDigits) {
  constexpr double kSlack = 1e-6;
  int checked = 0;
  const float pi = makePlotterState("").pi;
  for (const DensityEntry* entry : densityCatalogue()) {
    for (const std::vector<std::string>& values : grid().at(entry->code)) {
      SCOPED_TRACE(describe(*entry, values));
      PlotSession s;
      s.plotWith(values);
      s.runSection(*entry);
      if (s.console.graphsShown.size() != 1) continue;
      const std::string row = textRow(s.console.graphsShown.front(), 17);
      const Graph g = graphFor(*entry, values, pi);
      for (const PrintedItem& item : legendItems(row)) {
        const double shown = std::strtod(item.value.c_str(), nullptr);
        const double half = halfUnit(item.value);
        const double below = distributionFunction(entry->code, g, shown - half);
        const double above = distributionFunction(entry->code, g, shown + half);
        EXPECT_LE(below, item.probability + kSlack) << row;
        EXPECT_GE(above, item.probability - kSlack) << row;
        ++checked;
      }
    }
  }
  // Every entry but the standard normal has items: the grid gives hundreds of them.
  EXPECT_GT(checked, 300);
}

}  // namespace
}  // namespace grafkav
