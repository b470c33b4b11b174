
#include <gtest/gtest.h>

#include <cmath>

#include "calculator_script.h"
#include "numlib/gamma_cdf.h"

namespace invkav {
namespace {

using invkav_test::Ending;
using invkav_test::placed;
using invkav_test::SectionRun;

SectionRun gamma() { return SectionRun(9); }

// The number a result line shows after its literal.
double valueAfter(const std::string& line, const std::string& literal) {
  // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. After a mismatch
  // the code therefore goes on, and substr or stod may throw.
  EXPECT_EQ(line.substr(0, literal.size()), literal);
  return std::stod(line.substr(literal.size()));
}

TEST(GammaSection, RateFromTheChiSquareFractile) {
  SectionRun r = gamma();
  r.key("2").lines({".5", "2", "1"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  EXPECT_EQ(rows[2], "Probabilidad acumulada izquierda A = Fg(x/r,L) = .5");
  EXPECT_EQ(rows[3], "");
  EXPECT_EQ(rows[4], "Valor de la variable x = 2");
  EXPECT_EQ(rows[5], "");
  EXPECT_EQ(rows[6], "Número dado de fallas r = 1");
  EXPECT_EQ(rows[7], "");  // two empty lines after r
  EXPECT_EQ(rows[8], "");
  // L = Q(2, .5)/4 with Q(2, .5) = 2·ln 2 found just below by the chi-square search.
  const double L = valueAfter(rows[9], "La solución es L = ");
  // The window is lopsided because the search stops below the fractile: 3E-6 is allowed downwards,
  // but only 1E-7 upwards for rounding of the printed digits.
  EXPECT_LE(L, std::log(2.0) / 2 + 1e-7);
  EXPECT_GT(L, std::log(2.0) / 2 - 3e-6);
  EXPECT_EQ(rows[10], "");
  // Cut out as text to keep the blank that the number is printed with, which is why the expected
  // line has none after its semicolon.
  const std::string Ltext = rows[9].substr(std::string("La solución es L = ").size());
  EXPECT_EQ(rows[11], "es decir Fg( 2 / 1 ;" + Ltext + " ) = 0.5000");
  EXPECT_EQ(rows[12], "");
}

TEST(GammaSection, ShapeByTheSearch) {
  SectionRun r = gamma();
  r.key("3").lines({".5", "2", "1"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  EXPECT_EQ(rows[6], "Tasa dada de fallas L = 1");
  EXPECT_EQ(rows[7], "");  // one empty line after L
  const double R = valueAfter(rows[8], "La solución es R = ");
  // The printed r lies below the root by less than 0.002: Fg there is A or a little above.
  EXPECT_GE(numlib::gammaCdf(2, static_cast<float>(R), 1), 0.5);
  EXPECT_LT(numlib::gammaCdf(2, static_cast<float>(R) + 0.002f, 1), 0.5);
  EXPECT_EQ(rows[9], "");
  const std::string Rtext = rows[8].substr(std::string("La solución es R = ").size());
  // Fg falls as r rises and the printed r stops short of the root, so the check line shows 0.5003
  // and not the .5 typed.
  EXPECT_EQ(rows[10], "es decir Fg( 2 /" + Rtext + " ; 1 ) = 0.5003");
}

TEST(GammaSection, ShapeWhoseRootLiesBelowTheStart) {
  SectionRun r = gamma();
  r.key("3").lines({".99", "1", ".01"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  const double R = valueAfter(rows[8], "La solución es R = ");
  EXPECT_GE(numlib::gammaCdf(1, static_cast<float>(R), 0.01f), 0.99);
  // The bracket is relative here: with r near .0025, the 0.002 used in the test above would almost
  // double it and prove little.
  EXPECT_LT(numlib::gammaCdf(1, static_cast<float>(R) * 1.002f, 0.01f), 0.99);
  EXPECT_EQ(rows[10], "es decir Fg( 1 / 2.486667E-03 ; .01 ) = 0.9900");
}

TEST(GammaSection, ShapeWithoutSolutionOrBeyondReach) {
  struct Case {
    const char* x;
    const char* L;
    const char* line;
  };
  for (const Case& c :
       {Case{"1E-30", "1E-30", "No hay solución: L·x es tan pequeño que Fg(x/r,L) = 0 para todo r."},
        Case{"1E+08", "1", "No se puede calcular r: Fg(x/r,L) no tiene valor para formas r tan grandes."}}) {
    SectionRun r = gamma();
    r.key("3").lines({".5", c.x, c.L});
    EXPECT_EQ(r.run(), Ending::InputEnded);  // at the key wait
    EXPECT_EQ(r.rows()[8], c.line) << c.x;
    EXPECT_EQ(r.rows()[9], "") << c.x;
    // The same input with one more key: the first run shows the message, this one shows that a key
    // then leads to the page headed DISTRIBUCION GAMMA.
    SectionRun back = gamma();
    back.key("3").lines({".5", c.x, c.L}).key("k");
    EXPECT_EQ(back.run(), Ending::InputEnded);
    EXPECT_EQ(back.rows()[1], "           DISTRIBUCION GAMMA") << c.x;
  }
}

TEST(GammaSection, RateBeyondTheSingleRangeAndWithoutACheckValue) {
  // x = 1E-40 (held as 9.999946E-41) gives L = 1.386294/(2x) beyond the largest float; the
  // check uses L·x, which a float holds.
  SectionRun wide = gamma();
  wide.key("2").lines({".5", "1E-40", "1"});
  EXPECT_EQ(wide.run(), Ending::InputEnded);
  EXPECT_EQ(wide.rows()[9], "La solución es L =  6.931507E+39");
  // L·x is ln 2, about .693, and for r = 1 Fg is 1 − exp(−L·x), which gives .5.
  EXPECT_EQ(wide.rows()[11], "es decir Fg( 9.999946E-41 / 1 ; 6.931507E+39 ) = 0.5000");

  // 2r beyond the largest float: no chi-square fractile.
  SectionRun huge = gamma();
  huge.key("2").lines({".5", "2", "2E+38"});
  EXPECT_EQ(huge.run(), Ending::InputEnded);
  EXPECT_EQ(huge.rows()[9], "No se puede calcular L: no hay fractil chi-cuadrado con 2r grados de libertad.");

  // r beyond 2^24: the rate exists but Fg(x/r,L) cannot be evaluated for the check.
  SectionRun big = gamma();
  big.key("2").lines({".5", "1", "2E+07"});
  EXPECT_EQ(big.run(), Ending::InputEnded);
  const double L = valueAfter(big.rows()[9], "La solución es L = ");
  // The median of a gamma variable with unit rate lies about 1/3 below its shape, so x = 1 needs L
  // close to r; the tolerance amounts to 2000.
  EXPECT_NEAR(L, 2e7, 2e7 * 1e-4);
  EXPECT_EQ(big.rows()[11], "No se puede calcular Fg(x/r,L) para comprobar la solución.");
}

TEST(GammaSection, FractileTableOfTheExponentialCase) {
  SectionRun r = gamma();
  r.key("4").lines({"1", "2", ".05", ".05", "3"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const std::string& t = r.transcript();
  EXPECT_NE(t.find("Número dado de fallas r = 1\n\nTasa dada de fallas L = 2\n\nPrimer valor de área = .05\n\n"
                   "Incremento h = .05\n\nCantidad de valores = 3\n\f"),
            std::string::npos);
  const auto rows = r.rows();
  EXPECT_EQ(rows[1], "              DISTRIBUCION GAMMA");
  EXPECT_EQ(rows[3], "r =  1      L =  2     µ =  .5     σ =  .5");
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(rows[5], placed({{3, "A"}, {23, "x"}}));
  EXPECT_EQ(rows[6], "");
  // x = −ln(1 − A)/2 (0.02564665, 0.05268026, 0.08125946), found just below by the search
  // (within its tolerance of 1E−5 on the chi-square fractile 4x).
  EXPECT_EQ(rows[7], placed({{1, " 0.05"}, {21, " 2.564638E-02"}}));
  EXPECT_EQ(rows[8], placed({{1, " 0.10"}, {21, " 5.267877E-02"}}));
  EXPECT_EQ(rows[9], placed({{1, " 0.15"}, {21, " 8.125927E-02"}}));
  EXPECT_EQ(rows[10], "");
}

TEST(GammaSection, TableWithAMeanBeyondTheSingleRange) {
  SectionRun r = gamma();
  r.key("4").lines({"1", "1E-40", ".5", "0", "1"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  // With r = 1, µ and σ are both 1/L, and the fractile for .5 is ln 2/L; these exceed the largest
  // float, about 3.4E+38, yet must still print with seven digits.
  EXPECT_EQ(rows[3], "r =  1      L =  9.999946E-41     µ =  1.000005E+40     σ =  1.000005E+40");
  EXPECT_EQ(rows[7], placed({{1, " 0.5"}, {21, " 6.931507E+39"}}));
}

}  // namespace
}  // namespace invkav
