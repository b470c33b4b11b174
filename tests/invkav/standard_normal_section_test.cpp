
#include <gtest/gtest.h>

#include <algorithm>

#include "calculator_script.h"

namespace invkav {
namespace {

using invkav_test::Ending;
using invkav_test::placed;
using invkav_test::SectionRun;

SectionRun standardNormal() { return SectionRun(6); }

TEST(StandardNormalSection, TwentyAreasFromFivePercentGiveNineteenRows) {
  SectionRun r = standardNormal();
  r.key("2").lines({".05", ".05", "20", ""});
  EXPECT_EQ(r.run(), Ending::InputEnded);  // waiting for the final key
  // Frame, 19 rows and the pause line fill the 25 rows; the line end after the last row
  // scrolls the empty first row away.
  const auto rows = r.rows();
  EXPECT_EQ(rows[0], "              DISTRIBUCION NORMAL ESTANDAR");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], placed({{3, "A"}, {22, "z"}}));
  EXPECT_EQ(rows[3], "");
  // z = Φ⁻¹(A) just below the fractile, through "##.#####".
  EXPECT_EQ(rows[4], placed({{1, " 0.05"}, {21, "-1.64485"}}));
  EXPECT_EQ(rows[5], placed({{1, " 0.10"}, {21, "-1.28155"}}));
  EXPECT_EQ(rows[13], placed({{1, " 0.50"}, {21, " 0.00000"}}));  // −2⁻²⁰ shows no sign
  EXPECT_EQ(rows[18], placed({{1, " 0.75"}, {21, " 0.67449"}}));
  EXPECT_EQ(rows[19], "");  // the pause after row 15
  EXPECT_EQ(rows[20], placed({{1, " 0.80"}, {21, " 0.84162"}}));
  EXPECT_EQ(rows[23], placed({{1, " 0.95"}, {21, " 1.64485"}}));
  EXPECT_EQ(rows[24], "");  // no twentieth row: 1 is not below 1
  EXPECT_EQ(r.s.console.keysLeft(), 0u);
}

TEST(StandardNormalSection, BackToItsMenuAfterTheKey) {
  SectionRun r = standardNormal();
  r.key("2").lines({".975", "0", "1"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  EXPECT_EQ(r.rows()[5], placed({{1, " 0.975"}, {21, " 1.95996"}}));

  SectionRun again = standardNormal();
  again.key("2").lines({".975", "0", "1"}).key("C");
  EXPECT_EQ(again.run(), Ending::InputEnded);  // C at the key wait only brings the menu back
  EXPECT_EQ(again.rows()[1], "      DISTRIBUCION NORMAL ESTANDAR");
  EXPECT_EQ(std::count(again.transcript().begin(), again.transcript().end(), '\f'), 4);  // menu, dialogue, table, menu
  EXPECT_FALSE(again.s.handoffFile().has_value());
}

TEST(StandardNormalSection, AreaTooSmallForTheQuantileEndsTheTable) {
  SectionRun r = standardNormal();
  r.key("2").lines({"1E-17", ".1", "3"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  EXPECT_EQ(rows[5], "No hay fractil z para un área tan pequeña: la tabla termina aquí.");
  EXPECT_EQ(rows[6], "");
}

TEST(StandardNormalSection, NegativeIncrementStopsBeforeTheFirstAreaNotAboveZero) {
  SectionRun r = standardNormal();
  r.key("2").lines({".1", "-.05", "5"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  // "-.05" gives the area template "###.##".
  EXPECT_EQ(rows[5], placed({{1, "  0.10"}, {21, "-1.28155"}}));
  EXPECT_EQ(rows[6], placed({{1, "  0.05"}, {21, "-1.64485"}}));
  EXPECT_EQ(rows[7], "El área A = 0 no es mayor que 0: la tabla termina aquí.");
  EXPECT_EQ(rows[8], "");
}

TEST(StandardNormalSection, LettersAtAPromptAskAgain) {
  SectionRun r = standardNormal();
  r.key("2").lines({"abc", ".5", "0", "1"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  EXPECT_NE(r.transcript().find("Primer valor de área = abc\nRedo from start\nPrimer valor de área = .5\n"),
            std::string::npos);
  EXPECT_EQ(r.rows()[5], placed({{1, " 0.5"}, {21, " 0.00000"}}));
}

}  // namespace
}  // namespace invkav
