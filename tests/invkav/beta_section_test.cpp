
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calculator_script.h"

namespace invkav {
namespace {

using invkav_test::Ending;
using invkav_test::placed;
using invkav_test::SectionRun;

SectionRun beta() { return SectionRun(14); }

// The double in a free-format text with the "D" exponent: " 5.000000074505806D-02 ".
double doubleIn(std::string text) {
  std::replace(text.begin(), text.end(), 'D', 'E');
  return std::stod(text);
}

TEST(BetaSection, UniformTableShowsDoublesWithTheDExponent) {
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
  // x = A up to the search's 1E-6, printed with 16 digits, in the exponent form with D
  // since it needs 17 places after the point. With ln Γ(1) and ln Γ(2) exact the uniform F
  // is x itself, so the search meets A − F = 0 at the single value of .05 (before, ln Γ's
  // series cut of 8E−13 gave 4.999924078583717D-02).
  EXPECT_EQ(rows[7], placed({{1, " 0.05"}, {21, " 5.000000074505806D-02"}}));
  const float areas[] = {0.05f, 0.1f, 0.15f, 0.2f};
  for (int i = 0; i < 4; ++i) {
    const std::string row = rows[static_cast<std::size_t>(7 + i)];
    const double x = doubleIn(row.substr(20));
    EXPECT_LE(x, areas[i] + 1e-7) << row;
    EXPECT_GT(x, areas[i] - 2e-6) << row;
    // The double holds a single-precision value.
    EXPECT_NEAR(x, static_cast<double>(static_cast<float>(x)), 1e-16) << row;
  }
  EXPECT_EQ(rows[11], "");
}

TEST(BetaSection, SymmetricTable) {
  SectionRun r = beta();
  r.key("5").lines({"2", "2", ".3", ".2", "3"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  // µ = .5, σ = √(1/20) = 0.2236068.
  EXPECT_EQ(rows[3], "a =  2      b =  2      µ =  .5      σ =  .2236068");
  // The fractiles of .3 and .7 lie symmetric about .5 (x²(3 − 2x) = A: 0.3632575); .5 is
  // met exactly, where F(.5) = .5 (it was met just below, .4999992549419403, when the
  // log-gamma constants carried the series cut of 8E−13).
  const double low = doubleIn(rows[7].substr(20));
  const double mid = doubleIn(rows[8].substr(20));
  const double high = doubleIn(rows[9].substr(20));
  EXPECT_NEAR(low, 0.3632575, 2e-6);
  EXPECT_NEAR(mid, 0.5, 2e-6);
  EXPECT_NEAR(low + high, 1.0, 4e-6);
  EXPECT_EQ(rows[8], placed({{1, " 0.5"}, {21, " .5"}}));
}

}  // namespace
}  // namespace invkav
