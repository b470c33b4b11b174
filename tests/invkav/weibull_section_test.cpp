
#include <gtest/gtest.h>

#include "calculator_script.h"

namespace invkav {
namespace {

using invkav_test::Ending;
using invkav_test::placed;
using invkav_test::SectionRun;

SectionRun weibull() { return SectionRun(10); }

TEST(WeibullSection, ScaleAtTheScalePointIsXForEveryShape) {
  // A = 1 − 1/e: (−ln(1 − A))^(1/w) = 1 whatever w is. Typed as 0.6321206 it is a
  // little above, so −ln(1 − A) = 1.00000016: for w ≥ 1 the power still rounds ß to x, while
  // w = .5 squares the difference and gives 2.999999.
  for (const char* w : {"1", "2", "5", "10"}) {
    SectionRun r = weibull();
    r.key("2").lines({"0.6321206", "3", w});
    EXPECT_EQ(r.run(), Ending::InputEnded);
    const auto rows = r.rows();
    EXPECT_EQ(rows[3], "Probabilidad acumulada izquierda A = F(x/w,ß) = 0.6321206");
    EXPECT_EQ(rows[5], "Valor de la variable x = 3");
    EXPECT_EQ(rows[7], std::string("Parámetro de forma w = ") + w);
    EXPECT_EQ(rows[8], "");  // two empty lines after w
    EXPECT_EQ(rows[9], "");
    EXPECT_EQ(rows[10], "La solución es ß =  3") << w;
    EXPECT_EQ(rows[11], "");
    EXPECT_EQ(rows[12], std::string("es decir F( 3 / ") + w + " ; 3 ) = 0.6321") << w;
  }
}

TEST(WeibullSection, ShapeFromTwiceTheScale) {
  // x = 2ß and A = 1 − exp(−4) = 0.9816844: w = ln 4 / ln 2 = 2.
  SectionRun r = weibull();
  r.key("3").lines({"0.9816844", "2", "1"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  EXPECT_EQ(rows[7], "Parámetro de escala ß = 1");
  EXPECT_EQ(rows[8], "");
  EXPECT_EQ(rows[9], "La solución es w =  2");
  EXPECT_EQ(rows[10], "es decir F( 2 / 2 ; 1 ) = 0.9817");  // no empty line before it
  EXPECT_EQ(rows[11], "");
}

TEST(WeibullSection, NoShapeOnTheWrongSideOfTheScalePoint) {
  // A and x on opposite sides of the scale point, and x = ß itself (F(ß) = 1 − 1/e for
  // every w, so no shape gives another A there and the formula divides by ln 1 = 0).
  for (const auto& typed :
       {std::vector<std::string>{".5", "2", "1"}, {".9", "1", "2"}, {".5", "1", "1"}, {"0.6321206", "1", "1"}}) {
    SectionRun r = weibull();
    r.key("3");
    for (const std::string& line : typed) r.s.console.typeLine(line);
    EXPECT_EQ(r.run(), Ending::InputEnded);
    EXPECT_EQ(r.rows()[9], "ERROR: No existe parámetro w") << typed[0] << " " << typed[1];
    EXPECT_EQ(r.rows()[10], "") << typed[0];
    SectionRun back = weibull();
    back.key("3");
    for (const std::string& line : typed) back.s.console.typeLine(line);
    back.key("k");
    EXPECT_EQ(back.run(), Ending::InputEnded);
    EXPECT_EQ(back.rows()[1], "        DISTRIBUCION DE WEIBULL");
  }
}

TEST(WeibullSection, TinyAreasKeepTheirDigits) {
  // −ln(1 − A) for A = 1E-20 is 1E-20, not 0: w = ln(1E-20)/ln(1/2) = 66.43856.
  SectionRun r = weibull();
  r.key("3").lines({"1E-20", "1", "2"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  EXPECT_EQ(r.rows()[9], "La solución es w =  66.43856");
}

TEST(WeibullSection, ExponentialTable) {
  SectionRun r = weibull();
  r.key("4").lines({"1", "2", ".05", ".45", "3"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const std::string& t = r.transcript();
  EXPECT_NE(t.find("Parámetro de forma w = 1\n\nParámetro de escala ß = 2\n\nPrimer valor de área = .05\n\n"
                   "Incremento h = .45\n\nCantidad de valores = 3\n\f"),
            std::string::npos);
  const auto rows = r.rows();
  EXPECT_EQ(rows[1], "              DISTRIBUCION DE WEIBULL");
  // w = 1: µ = σ = ß.
  EXPECT_EQ(rows[3], "w =  1      ß =  2     µ =  2     σ =  2");
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(rows[5], placed({{3, "A"}, {23, "x"}}));
  EXPECT_EQ(rows[6], "");
  // x = −ß·ln(1 − A): 0.1025866, 2·ln 2 and, for the single-precision area .05 + 2·.45
  // (0.9499999881), 5.991464.
  EXPECT_EQ(rows[7], placed({{1, " 0.05"}, {21, " .1025866"}}));
  EXPECT_EQ(rows[8], placed({{1, " 0.50"}, {21, " 1.386294"}}));
  EXPECT_EQ(rows[9], placed({{1, " 0.95"}, {21, " 5.991464"}}));
  EXPECT_EQ(rows[10], "");
}

TEST(WeibullSection, DeviationOfLargeShapesFromTheSeriesOfLogGamma) {
  // ß·√(Γ(1 + 2/w) − Γ(1 + 1/w)²) from mpmath at 60 digits: the difference is far below the
  // noise of the single-precision log-gamma (w = 1E+04 gave 2.847374E-04 from it, and
  // w = 1E+06 a deviation of 0).
  struct Case {
    const char* w;
    const char* sigma;
  };
  for (const Case& c : {Case{"10", ".1144572"}, Case{"20", "6.033419E-02"}, Case{"10000", "1.282382E-04"},
                        Case{"1000000", "1.282548E-06"}, Case{"1E+30", "1.28255E-30"}}) {
    SectionRun r = weibull();
    r.key("4").lines({c.w, "1", ".5", "0", "1"});
    EXPECT_EQ(r.run(), Ending::InputEnded);
    const std::string header = r.rows()[3];
    EXPECT_EQ(header.substr(header.find("σ =")), std::string("σ =  ") + c.sigma) << c.w;
  }
}

TEST(WeibullSection, QuantitiesOutsideTheSingleAndDoubleRange) {
  // Reference values from mpmath at 30 digits, with the arguments of Γ rounded to single
  // precision as the section rounds them.
  struct Case {
    const char* w;
    const char* header;
    const char* x;  // at A = .5
  };
  for (const Case& c :
       {Case{".01", "w =  .01      ß =  1     µ =  9.332622E+157     σ =  2.808305E+187", " 1.209333E-16"},
        // Γ(1000.99994) and Γ(2000.99988); (ln 2)^(1/w) = 6.690655E-160
        Case{".001", "w =  .001      ß =  1     µ =  4.022176E+2567     σ =  5.75604E+2867", " 6.690655E-160"},
        // 1 + 1/w beyond the largest float
        Case{"1E-39", "w =  1E-39      ß =  1     µ =  fuera de rango     σ =  fuera de rango", " fuera de rango"}}) {
    SectionRun r = weibull();
    r.key("4").lines({c.w, "1", ".5", "0", "1"});
    EXPECT_EQ(r.run(), Ending::InputEnded);
    EXPECT_EQ(r.rows()[3], c.header);
    EXPECT_EQ(r.rows()[7], placed({{1, " 0.5"}, {21, c.x}}));
  }

  // Exponents of eight digits would carry the header past column 80: the moments go on a
  // line of their own. mpmath at 40 digits, Γ at the single-precision arguments 10000001 and
  // 20000000: µ = 1.2024234E+65657059, σ = 3.2500853E+68667353, (ln 2)^1E7 = 4.2565E-1591746.
  SectionRun wide = weibull();
  wide.key("4").lines({"1E-7", "1", ".5", "0", "1"});
  EXPECT_EQ(wide.run(), Ending::InputEnded);
  EXPECT_EQ(wide.rows()[3], "w =  .0000001      ß =  1");
  EXPECT_EQ(wide.rows()[4], "µ =  1.202423E+65657059     σ =  3.250085E+68667353");
  EXPECT_EQ(wide.rows()[5], "");
  EXPECT_EQ(wide.rows()[8], placed({{1, " 0.5"}, {21, " 4.2565E-1591746"}}));

  // ß = 1/(1E-30)^100 lies beyond the double range; (x/ß)^w is then A itself.
  SectionRun scale = weibull();
  scale.key("2").lines({"1E-30", "1", ".01"});
  EXPECT_EQ(scale.run(), Ending::InputEnded);
  EXPECT_EQ(scale.rows()[10], "La solución es ß =  1.000154E+3000");
  EXPECT_EQ(scale.rows()[12], "es decir F( 1 / .01 ; 1.000154E+3000 ) = 0.0000");

  // Beyond any printable exponent the solution has no digits and no check line.
  SectionRun none = weibull();
  none.key("2").lines({".5", "1", "1E-10"});
  EXPECT_EQ(none.run(), Ending::InputEnded);
  EXPECT_EQ(none.rows()[10], "La solución es ß =  fuera de rango");
  EXPECT_EQ(none.rows()[12], "");

  // and one below the smallest float: 1/(−ln .01)^100 = 4.736102E-67.
  SectionRun small = weibull();
  small.key("2").lines({".99", "1", ".01"});
  EXPECT_EQ(small.run(), Ending::InputEnded);
  EXPECT_EQ(small.rows()[10], "La solución es ß =  4.736102E-67");
  EXPECT_EQ(small.rows()[12], "es decir F( 1 / .01 ; 4.736102E-67 ) = 0.9900");
}

}  // namespace
}  // namespace invkav
