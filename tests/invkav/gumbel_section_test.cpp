
/*
 * Scripted runs of the two Gumbel sections, code 11 for the minimum and code 12 for the maximum,
 * checked row by row on the resulting screen. A run is loaded with a menu key and typed lines,
 * then executed, and its rows or transcript are read afterwards. Key 2 solves for the mode Θ, key
 * 3 for the scale ß and key 4 prints a table of x. Checks shared by both sides run as
 * parameterised tests, while those tied to one formula stand alone.
 */
#include <gtest/gtest.h>

#include "calculator_script.h"

namespace invkav {
namespace {

using invkav_test::Ending;
using invkav_test::placed;
using invkav_test::SectionRun;

// The code picks the section and, in the tests, the sign of the expected result; the name
// completes the table title and the test name.
struct Side {
  int code;
  const char* name;  // "MINIMO" or "MAXIMO"
};

const Side kMinimum{11, "MINIMO"};
const Side kMaximum{12, "MAXIMO"};

class GumbelBoth : public ::testing::TestWithParam<Side> {};

TEST_P(GumbelBoth, ModeAtTheScalePointIsX) {
  // Minimum: A = 1 − 1/e makes ln(u) = 0; maximum: A = 1/e makes ln(v) = 0.
  const Side side = GetParam();
  SectionRun r(side.code);
  // Typed order for key 2 is A, x, ß. With the logarithm at 0 the term in ß vanishes, so Θ = x = 5
  // whatever the scale.
  r.key("2").lines({side.code == 11 ? "0.6321206" : "0.3678794", "5", "2"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  EXPECT_EQ(rows[7], "Parámetro de escala ß = 2");
  EXPECT_EQ(rows[8], "");  // two empty lines after ß
  EXPECT_EQ(rows[9], "");
  EXPECT_EQ(rows[10], "La solución es Θ =  5");
  EXPECT_EQ(rows[11], "");
  EXPECT_EQ(rows[12], std::string("es decir F( 5 / 5 ; 2 ) = ") + (side.code == 11 ? "0.6321" : "0.3679"));
}

TEST_P(GumbelBoth, NoScaleWhereXIsTheMode) {
  const Side side = GetParam();
  // With x = Θ = 1 the quotient for ß is 0 whatever A is. The three areas give logarithms of both
  // signs: for the minimum, ln(u) is about −0.37 at .5, −2.25 at .1 and 0.83 at .9.
  for (const char* A : {".5", ".1", ".9"}) {
    SectionRun r(side.code);
    r.key("3").lines({A, "1", "1"});
    EXPECT_EQ(r.run(), Ending::InputEnded);
    const auto rows = r.rows();
    EXPECT_EQ(rows[7], "Modo de la variable Θ = 1");
    EXPECT_EQ(rows[9], "ERROR: No existe parámetro ß") << A;
    EXPECT_EQ(rows[10], "") << A;
  }
}

TEST_P(GumbelBoth, NegativeModeAndValueAreAccepted) {
  const Side side = GetParam();
  SectionRun r(side.code);
  r.key("2").lines({".5", "-3", "1"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  // Θ = x ∓ ß·ln(ln 2), with ln(ln 2) = −0.3665129.
  EXPECT_EQ(r.rows()[10], side.code == 11 ? "La solución es Θ = -2.633487" : "La solución es Θ = -3.366513");
  // A negative number fills the blank that a positive one leaves for its sign, hence "/-2.633487"
  // here against "/ 5" above.
  EXPECT_EQ(r.rows()[12],
            side.code == 11 ? "es decir F(-3 /-2.633487 ; 1 ) = 0.5000" : "es decir F(-3 /-3.366513 ; 1 ) = 0.5000");
  SectionRun table(side.code);
  // Typed order for key 4 is Θ, ß, first area, increment, count. The median is −2 − 0.366513 for
  // the minimum and −2 + 0.366513 for the maximum.
  table.key("4").lines({"-2", "1", ".5", "0", "1"});
  EXPECT_EQ(table.run(), Ending::InputEnded);
  EXPECT_EQ(table.rows()[7], placed({{1, " 0.5"}, {21, side.code == 11 ? "-2.366513" : "-1.633487"}}));
}

// The generator returns the side's name as the test suffix, so it must stay unique and free of
// spaces or punctuation, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Sides, GumbelBoth, ::testing::Values(kMinimum, kMaximum),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GumbelMinimum, ScaleOneFromTheModePlusOne) {
  // x = Θ + 1 and A = 1 − exp(−e) = 0.93401196: ln(u) = 1, ß = 1.
  SectionRun r(11);
  r.key("3").lines({"0.93401196", "2", "1"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  const auto rows = r.rows();
  EXPECT_EQ(rows[3], "Probabilidad acumulada izquierda A = F(x/Θ,ß) = 0.93401196");
  EXPECT_EQ(rows[5], "Valor de la variable x = 2");
  EXPECT_EQ(rows[8], "");
  EXPECT_EQ(rows[9], "La solución es ß =  1");
  EXPECT_EQ(rows[10], "es decir F( 2 / 1 ; 1 ) = 0.9340");  // no empty line before it
  // The same x with A = .5: ln(u) < 0 while x − Θ > 0.
  SectionRun none(11);
  // The quotient would be 1 / −0.3665, about −2.73, and a scale has to be positive.
  none.key("3").lines({".5", "2", "1"});
  EXPECT_EQ(none.run(), Ending::InputEnded);
  EXPECT_EQ(none.rows()[9], "ERROR: No existe parámetro ß");
}

TEST(GumbelMaximum, ScaleOneFromTheModeMinusOne) {
  // x = Θ − 1 and A = exp(−e) = 0.06598804: ln(v) = 1, ß = 1.
  SectionRun r(12);
  r.key("3").lines({"0.06598804", "0", "1"});
  EXPECT_EQ(r.run(), Ending::InputEnded);
  EXPECT_EQ(r.rows()[9], "La solución es ß =  1");
  EXPECT_EQ(r.rows()[10], "es decir F( 0 / 1 ; 1 ) = 0.0660");
  // A above 1/e with x below Θ.
  SectionRun none(12);
  // Here ln(v) is about −0.3665 while Θ − x = 1, so the quotient is again about −2.73.
  none.key("3").lines({".5", "0", "1"});
  EXPECT_EQ(none.run(), Ending::InputEnded);
  EXPECT_EQ(none.rows()[9], "ERROR: No existe parámetro ß");
}

TEST(GumbelTables, HeaderAndMedianOfTheStandardCase) {
  struct Case {
    Side side;
    const char* header;
    const char* median;
  };
  for (const Case& c : {Case{kMinimum, "Θ =  0      ß =  1     µ = -.5772157     σ =  1.28255", "-.3665129"},
                        Case{kMaximum, "Θ =  0      ß =  1     µ =  .5772157     σ =  1.28255", " .3665129"}}) {
    SectionRun r(c.side.code);
    r.key("4").lines({"0", "1", ".5", "0", "1"});
    EXPECT_EQ(r.run(), Ending::InputEnded);
    const std::string& t = r.transcript();
    // The dialogue is looked up in the transcript because the form feed clears it before the table
    // is drawn, so the rows no longer hold it.
    EXPECT_NE(t.find("Modo de la variable Θ = 0\n\nParámetro de escala ß = 1\n\nPrimer valor de área = .5\n\n"
                     "Incremento h = 0\n\nCantidad de valores = 1\n\f"),
              std::string::npos);
    const auto rows = r.rows();
    EXPECT_EQ(rows[1], std::string("              DISTRIBUCION DE GUMBEL DEL ") + c.side.name);
    EXPECT_EQ(rows[2], "");
    EXPECT_EQ(rows[3], c.header);
    EXPECT_EQ(rows[4], "");
    EXPECT_EQ(rows[5], placed({{3, "A"}, {23, "x"}}));
    EXPECT_EQ(rows[6], "");
    EXPECT_EQ(rows[7], placed({{1, " 0.5"}, {21, c.median}}));
    EXPECT_EQ(rows[8], "");
  }
}

TEST(GumbelMinimum, ValuesBeyondTheSingleRange) {
  // Θ = 3E+38 + 3E+38·0.3665129, µ = 3E+38·(1 − γ), σ = π·3E+38/√6, x(.99) = 3E+38·(1 + ln(ln 100)).
  SectionRun mode(11);
  // The inputs fit a float, whose largest value is about 3.4E+38, but Θ does not. The check line
  // must still give 0.5000 from that Θ, which a float rounded to infinity could not.
  mode.key("2").lines({".5", "3E+38", "3E+38"});
  EXPECT_EQ(mode.run(), Ending::InputEnded);
  EXPECT_EQ(mode.rows()[10], "La solución es Θ =  4.099539E+38");
  EXPECT_EQ(mode.rows()[12], "es decir F( 3E+38 / 4.099539E+38 ; 3E+38 ) = 0.5000");
  SectionRun table(11);
  table.key("4").lines({"3E+38", "3E+38", ".99", "0", "1"});
  EXPECT_EQ(table.run(), Ending::InputEnded);
  EXPECT_EQ(table.rows()[3], "Θ =  3E+38      ß =  3E+38     µ =  1.268353E+38     σ =  3.847649E+38");
  EXPECT_EQ(table.rows()[7], placed({{1, " 0.99"}, {21, " 7.58154E+38"}}));
}

}  // namespace
}  // namespace invkav
