
#include <gtest/gtest.h>

#include "calculator_script.h"

namespace invkav {
namespace {

using invkav_test::Ending;
using invkav_test::placed;
using invkav_test::SectionRun;

SectionRun logNormal() { return SectionRun(8); }

TEST(LogNormalSection, HeaderAndTableForTheStandardLogarithm) {
  SectionRun r = logNormal();
  r.key("2").lines({"0", "1", ".5", ".475", "3"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const std::string& t = r.transcript();
  EXPECT_NE(t.find("Media de los logaritmos µ* = 0\n\nDesvío estándar de los logaritmos σ* = 1\n\n"
                   "Primer valor de área = .5\n\nIncremento h = .475\n\nCantidad de valores=3\n\f"),
            std::string::npos);
  const auto rows = r.rows();
  EXPECT_EQ(rows[1], "              DISTRIBUCION LOG-NORMAL");
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(rows[3], "µ* =  0      σ* =  1     µ =  1.648721     σ =  2.161197");
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(rows[5], placed({{3, "A"}, {22, "z"}, {35, "x"}}));
  EXPECT_EQ(rows[6], "");
  // µ = 1.648721 gives the value template "###.######".
  EXPECT_EQ(rows[7], placed({{1, " 0.500"}, {21, " 0.00000"}, {34, "  0.999999"}}));
  EXPECT_EQ(rows[8], placed({{1, " 0.975"}, {21, " 1.95996"}, {34, "  7.099070"}}));
  EXPECT_EQ(rows[9], "");  // the third area, 1.45, is not below 1
}

TEST(LogNormalSection, ZeroDeviationGivesAConstantColumn) {
  SectionRun r = logNormal();
  r.key("2").lines({"0", "0", ".25", ".5", "2"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  EXPECT_EQ(rows[3], "µ* =  0      σ* =  0     µ =  1     σ =  0");
  // µ = 1 has no point: the value template is "##.#".
  EXPECT_EQ(rows[7], placed({{1, " 0.25"}, {21, "-0.67449"}, {34, " 1.0"}}));
  EXPECT_EQ(rows[8], placed({{1, " 0.75"}, {21, " 0.67449"}, {34, " 1.0"}}));
}

TEST(LogNormalSection, MeansBeyondTheSingleAndTheDoubleRange) {
  // µ = exp(100.5) lies beyond the float range; σ = µ·√(e − 1).
  SectionRun r = logNormal();
  r.key("2").lines({"100", "1", ".5", "0", "1"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  EXPECT_EQ(r.rows()[3], "µ* =  100      σ* =  1     µ =  4.431956E+43     σ =  5.809552E+43");

  // µ = exp(800) and σ ≈ exp(1600) lie beyond the double range as well: their digits come
  // from the logarithm. x at A = .9 is exp(40·z) = 1.831586E+22, through the template
  // of "2.726375E+347" ("###.############"), which overflows into exponent form.
  SectionRun wide = logNormal();
  wide.key("2").lines({"0", "40", ".9", "0", "1"});
  EXPECT_EQ(wide.run(), Ending::InputEnded);
  const auto rows = wide.rows();
  EXPECT_EQ(rows[3], "µ* =  0      σ* =  40     µ =  2.726375E+347     σ =  7.433118E+694");
  EXPECT_EQ(rows[7].substr(0, 33), placed({{1, " 0.9"}, {21, " 1.28155"}}) + std::string(5, ' '));
  // The exponent form keeps the picture's shape: sign position, two digits, 12 decimals.
  EXPECT_EQ(rows[7].substr(33, 9), "% 18.3158");
  EXPECT_EQ(rows[7].substr(rows[7].size() - 4), "E+21");

  // A mean below the double range keeps its digits: exp(-799.5) = 6.0473028...E-348 and σ = 7.9270011...E-348 (Python
  // decimal).
  SectionRun tiny = logNormal();
  tiny.key("2").lines({"-800", "1", ".5", "0", "1"});
  EXPECT_EQ(tiny.run(), Ending::InputEnded);
  EXPECT_EQ(tiny.rows()[3], "µ* = -800      σ* =  1     µ =  6.047303E-348     σ =  7.927001E-348");

  // x beyond the double range: exp(1000·z) with z = 1.2815513610839844 (the multiple of
  // 2^-20 below the fractile of .9) is 3.721212E+556; it keeps the overflow mark.
  SectionRun huge = logNormal();
  huge.key("2").lines({"0", "1000", ".9", "0", "1"});
  EXPECT_EQ(huge.run(), Ending::InputEnded);
  const std::string row = huge.rows()[7];
  EXPECT_EQ(row.substr(33), "% 3.721212E+556");
  EXPECT_EQ(row.find("inf"), std::string::npos);
  EXPECT_EQ(huge.rows()[3].find("inf"), std::string::npos);
}

}  // namespace
}  // namespace invkav
