
#include <gtest/gtest.h>

#include <cmath>

#include "calculator_script.h"

namespace invkav {
namespace {

using invkav_test::Ending;
using invkav_test::placed;
using invkav_test::SectionRun;

SectionRun beta() { return SectionRun(14); }

double numberIn(const std::string& text) { return std::stod(text); }

// The uniform's fractile of a single-precision A is that A itself. The quantile's search is
// good to 1E−6 (it gives 4.999924E-02 for .05); the row shows the root narrowed to floats,
// with its true digits only (the search's double would show sixteen).
TEST(BetaSection, UniformTableShowsTheTrueDigitsOfEachFractile) {
  SectionRun r = beta();
  r.key("2").lines({"1", "1", ".05", ".05", "4"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  EXPECT_NE(r.transcript().find("Primer parámetro a = 1\n\nSegundo parámetro b  = 1\n\nPrimer valor de área = .05\n\n"
                                "Incremento h = .05\n\nCantidad de valores=4\n\f"),
            std::string::npos);
  const auto rows = r.rows();
  EXPECT_EQ(rows[1], "              DISTRIBUCION BETA (0;1)");
  EXPECT_EQ(rows[2], "");
  // µ = .5, σ = √(1/12) = 0.2886751.
  EXPECT_EQ(rows[3], "a =  1      b =  1      µ =  .5      σ =  .2886751");
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(rows[5], placed({{3, "A"}, {23, "x"}}));
  EXPECT_EQ(rows[6], "");
  EXPECT_EQ(rows[7], placed({{1, " 0.05"}, {21, " .05"}}));
  EXPECT_EQ(rows[8], placed({{1, " 0.10"}, {21, " .1"}}));
  EXPECT_EQ(rows[9], placed({{1, " 0.15"}, {21, " .15"}}));
  EXPECT_EQ(rows[10], placed({{1, " 0.20"}, {21, " .2"}}));
  EXPECT_EQ(rows[11], "");
}

TEST(BetaSection, SymmetricTable) {
  SectionRun r = beta();
  r.key("5").lines({"2", "2", ".3", ".2", "3"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  // µ = .5, σ = √(1/20) = 0.2236068.
  EXPECT_EQ(rows[3], "a =  2      b =  2      µ =  .5      σ =  .2236068");
  // The fractiles of .3 and .7 lie symmetric about .5 (x²(3 − 2x) = A: 0.36325746 and
  // 0.63674254, mpmath 1.3 at the single-precision areas), and .5 is the median itself.
  EXPECT_EQ(rows[7], placed({{1, " 0.3"}, {21, " .3632575"}}));
  EXPECT_EQ(rows[8], placed({{1, " 0.5"}, {21, " .5"}}));
  EXPECT_NEAR(numberIn(rows[9].substr(20)), 0.63674254, 1e-7);
}

}  // namespace
}  // namespace invkav
