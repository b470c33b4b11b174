
/*
 * Scripted runs of the normal distribution's table, section code 7. The typed lines give the mean,
 * the deviation, the first area, the increment and the count, and the screen then shows A, its
 * fractile z and x = µ + σ·z. The tests follow how the typed mean shapes the x column, what an
 * unusual deviation does to it and what is printed when x outgrows its picture.
 */
#include <gtest/gtest.h>

#include "calculator_script.h"

namespace invkav {
namespace {

using invkav_test::Ending;
using invkav_test::placed;
using invkav_test::SectionRun;

SectionRun normal() { return SectionRun(7); }

TEST(NormalSection, DialogueAndTableWithAnIntegerMean) {
  SectionRun r = normal();
  r.key("2").lines({"100", "15", ".025", ".95", "2"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const std::string& t = r.transcript();
  // Cutting at the last form feed leaves the dialogue without the table, so the match below cannot
  // come from the final screen.
  const std::string dialogue = t.substr(0, t.rfind('\f'));
  EXPECT_NE(dialogue.find("Media de la distribución µ = 100\n\nDesvío estándar σ = 15\n\n"
                          "Primer valor de área = .025\n\nIncremento h = .95\n\nCantidad de valores = 2\n"),
            std::string::npos);
  const auto rows = r.rows();
  EXPECT_EQ(rows[1], "              DISTRIBUCION NORMAL");
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(rows[3], placed({{3, "A"}, {22, "z"}, {35, "x"}}));
  EXPECT_EQ(rows[4], "");
  // The mean 100 gives the value template "####.###"; the increment .95 with .025 gives "##.###".
  EXPECT_EQ(rows[5], placed({{1, " 0.025"}, {21, "-1.95996"}, {34, "  70.601"}}));
  EXPECT_EQ(rows[6], placed({{1, " 0.975"}, {21, " 1.95996"}, {34, " 129.399"}}));
  EXPECT_EQ(rows[7], "");
}

TEST(NormalSection, NegativeOrZeroDeviationIsTakenAsTyped) {
  SectionRun r = normal();
  r.key("2").lines({"-3", "-1", ".025", ".95", "2"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  // With σ = −1, x = −3 + 1.95996 = −1.04 at the lower area and −3 − 1.95996 = −4.96 at the upper
  // one.
  const auto rows = r.rows();
  // "-3" gives "###.##"; the x column falls as A rises.
  EXPECT_EQ(rows[5], placed({{1, " 0.025"}, {21, "-1.95996"}, {34, " -1.04"}}));
  EXPECT_EQ(rows[6], placed({{1, " 0.975"}, {21, " 1.95996"}, {34, " -4.96"}}));

  SectionRun flat = normal();
  // A zero deviation removes z from the sum, so both rows repeat the mean 2.5 while z still
  // changes.
  flat.key("2").lines({"2.5", "0", ".1", ".1", "2"});
  EXPECT_EQ(flat.run(), Ending::InputEnded);
  EXPECT_EQ(flat.rows()[5], placed({{1, " 0.1"}, {21, "-1.28155"}, {34, "  2.5"}}));
  EXPECT_EQ(flat.rows()[6], placed({{1, " 0.2"}, {21, "-0.84162"}, {34, "  2.5"}}));
}

TEST(NormalSection, ValuesBeyondTheSingleRangeOverflowTheirPicture) {
  SectionRun r = normal();
  r.key("2").lines({"0", "3E+38", ".975", "0", "1"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  // x = 3E+38 · 1.9599638 lies beyond the largest float; the template "##.#" overflows
  // into its exponent form.
  const std::string row = r.rows()[5];
  EXPECT_EQ(row.substr(0, 28), placed({{1, " 0.975"}, {21, " 1.95996"}}));
  // The percent sign marks a value too wide for its picture; 5.88E+38 is rounded to the single
  // decimal of "##.#".
  EXPECT_EQ(row.substr(33), "% 5.9E+38");
  EXPECT_EQ(row.find("inf"), std::string::npos);
}

}  // namespace
}  // namespace invkav
