// Properties of every density entry over a grid of parameters, large degrees of freedom
// and shapes near their limits included: each draws a curve that reaches the top half of
// the frame, and every label stays on its row, apart from its neighbours.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "grafkav/density_catalogue.h"
#include "grafkav/distribution_section.h"
#include "grafkav/parameter_dialogue.h"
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
    g[8] = allPairs({"0", "5"}, {".1", "1", "2", "2.5"});
    g[9] = allPairs({".05", ".1", ".5", "1", "3", "100", "10000"}, {".01", "1", "100"});
    g[10] = allPairs({".001", "1", "1000"}, {".3", ".5", "1", "2", "10"});
    g[11] = allPairs({".001", "1", "1000"}, {"-1000", "0", "1000"});
    g[12] = g[11];
    g[13] = allPairs({".01", "1", "1000"}, {"1", "2", "10"});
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
TEST(DensityGrid, EveryCurveReachesTheTopHalfOfTheFrame) {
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
  s.console.type("2");
  for (const std::string& v : values) s.console.typeLine(v);
  s.console.type(" ");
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
  if (entry.marks != MarksForm::Standard && entry.marks != MarksForm::Beta) return;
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

}  // namespace
}  // namespace grafkav
