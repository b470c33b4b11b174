
#include <gtest/gtest.h>

#include "calculator_script.h"

namespace invkav {
namespace {

using invkav_test::Ending;
using invkav_test::placed;
using invkav_test::SectionRun;

SectionRun pareto() { return SectionRun(13); }

TEST(ParetoSection, MinimumFromAreaValueAndShape) {
  SectionRun r = pareto();
  r.key("2").lines({".75", "4", "2"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  EXPECT_EQ(rows[3], "Probabilidad acumulada izquierda A = F(x/Θ,b) = .75");
  EXPECT_EQ(rows[5], "Valor de la variable x = 4");
  EXPECT_EQ(rows[7], "Parámetro de forma b = 2");
  EXPECT_EQ(rows[8], "");  // two empty lines after b
  EXPECT_EQ(rows[9], "");
  EXPECT_EQ(rows[10], "La solución es Θ =  2");
  EXPECT_EQ(rows[11], "");
  EXPECT_EQ(rows[12], "es decir F( 4 / 2 ; 2 ) = 0.7500");
}

TEST(ParetoSection, ShapeFromAreaValueAndMinimum) {
  SectionRun r = pareto();
  r.key("3").lines({".75", "4", "2"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  EXPECT_EQ(rows[7], "Valor mínimo de la variable, Θ = 2");
  EXPECT_EQ(rows[8], "");
  EXPECT_EQ(rows[9], "La solución es b =  2");
  EXPECT_EQ(rows[10], "es decir F( 4 / 2 ; 2 ) = 0.7500");  // no empty line before it
}

TEST(ParetoSection, MinimumNotBelowTheValueOrNotPositiveGoesBackToTheMenu) {
  // Θ = x and Θ > x fail Θ < x; Θ ≤ 0 is refused as the table refuses it, since ln(Θ/x)
  // has no value there.
  for (const char* theta : {"4", "5", "0", "-1"}) {
    SectionRun r = pareto();
    r.key("3").lines({".75", "4", theta});
    EXPECT_EQ(r.run(), Ending::InputEnded);
    EXPECT_EQ(r.rows()[1], "         DISTRIBUCION DE PARETO") << theta;
    EXPECT_EQ(r.transcript().find("solución"), std::string::npos) << theta;
  }
}

TEST(ParetoSection, TableHeadersByShape) {
  struct Case {
    const char* b;
    std::vector<std::string> rows;  // rows 4 to 8 of the screen
  };
  const Case cases[] = {
      // b > 2: µ = 1.5 and σ = √3/2, then an empty line.
      {"3",
       {"Θ =  1      b =  3     µ =  1.5     σ =  .8660254", "", placed({{3, "A"}, {23, "x"}}), "",
        placed({{1, " 0.5"}, {21, " 1.259921"}})}},
      // 1 < b ≤ 2: µ only, and the headings on the next line.
      {"1.5",
       {"Θ =  1      b =  1.5     µ =  3", placed({{3, "A"}, {23, "x"}}), "", placed({{1, " 0.5"}, {21, " 1.587401"}}),
        ""}},
      // b ≤ 1: neither.
      {"1", {"Θ =  1      b =  1", placed({{3, "A"}, {23, "x"}}), "", placed({{1, " 0.5"}, {21, " 2"}}), ""}},
  };
  for (const Case& c : cases) {
    SectionRun r = pareto();
    r.key("4").lines({"1", c.b, ".5", "0", "1"});
    EXPECT_EQ(r.run(), Ending::InputEnded);
    const auto rows = r.rows();
    EXPECT_EQ(rows[1], "              DISTRIBUCION DE PARETO");
    EXPECT_EQ(rows[2], "");
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 3, rows.begin() + 8), c.rows) << c.b;
  }
  SectionRun r = pareto();
  r.key("4").lines({"1", "3", ".5", "0", "1"});
  r.run();
  EXPECT_NE(r.transcript().find("Valor mínimo de la variable Θ = 1\n\nParámetro de forma b  = 3\n\n"
                                "Primer valor de área = .5\n\nIncremento h = 0\n\nCantidad de valores = 1\n\f"),
            std::string::npos);
}

TEST(ParetoSection, ValuesOutsideTheDoubleRange) {
  // x(.5) = 2^(1/b) with b as a float holds it (mpmath, 30 digits): 1.267653E+30 for .01,
  // 1.071473E+301 for 1E-03, still a double, and 1.995412E+3010 for 1E-04, which comes from
  // the logarithm.
  struct Case {
    const char* b;
    const char* x;
  };
  for (const Case& c : {Case{".01", " 1.267653E+30"}, Case{"1E-03", " 1.071473E+301"}, Case{"1E-04", " 1.995412E+3010"},
                        Case{"1E-10", " fuera de rango"}}) {
    SectionRun r = pareto();
    r.key("4").lines({"1", c.b, ".5", "0", "1"});
    EXPECT_EQ(r.run(), Ending::InputEnded);
    EXPECT_EQ(r.rows()[6], placed({{1, " 0.5"}, {21, c.x}})) << c.b;
  }

  // Θ = 2^(-1/b) = 5.011495E-3011 lies below the double range; with b = 1E-10 it has no printable digits,
  // and the check line is left out.
  SectionRun small = pareto();
  small.key("2").lines({".5", "1", "1E-04"});
  EXPECT_EQ(small.run(), Ending::InputEnded);
  EXPECT_EQ(small.rows()[10], "La solución es Θ =  5.011495E-3011");
  EXPECT_EQ(small.rows()[12], "es decir F( 1 / 5.011495E-3011 ; .0001 ) = 0.5000");
  SectionRun none = pareto();
  none.key("2").lines({".5", "1", "1E-10"});
  EXPECT_EQ(none.run(), Ending::InputEnded);
  EXPECT_EQ(none.rows()[10], "La solución es Θ =  fuera de rango");
  EXPECT_EQ(none.rows()[12], "");

  // A shape below the smallest float keeps its digits: b = 1E-40/ln 2.
  SectionRun shape = pareto();
  shape.key("3").lines({"1E-40", "2", "1"});
  EXPECT_EQ(shape.run(), Ending::InputEnded);
  EXPECT_EQ(shape.rows()[9], "La solución es b =  1.442687E-40");
}

}  // namespace
}  // namespace invkav
