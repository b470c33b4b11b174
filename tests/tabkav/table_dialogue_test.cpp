// The dialogue of a function table: values out of range end it without a message, a line
// that is not a number is asked again, rows without a value say so, and nothing on the
// screen is ever nan or inf.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/program_main.h"
#include "tabkav/table_script.h"

namespace tables_test {
namespace {

using testing_support::ScriptedSession;

struct OutOfRange {
  int code;
  std::vector<std::string_view> typed;
  // The prompt the dialogue never reaches: it ended right after the last value typed.
  std::string_view notAsked;
  const char* why;
};

TEST(TableDialogue, AValueOutOfRangeEndsTheDialogueAtOnce) {
  const OutOfRange cases[] = {
      {1, {"0"}, "Probabilidad dada de éxito p = ", "n = 0, the calculator's test"},
      {1, {"10.5"}, "Probabilidad dada de éxito p = ", "a binomial n that is not whole"},
      {1, {"2E10"}, "Probabilidad dada de éxito p = ", "n beyond what the values keep their digits for"},
      {1, {"10", "1"}, "Primer valor de r = ", "p = 1"},
      {1, {"10", ".3", ".5"}, "Incremento h = ", "a first r that is not whole"},
      {1, {"10", ".3", "0", "1.5"}, "Cantidad de valores = ", "an increment of r that is not whole"},
      {3, {"10", "5"}, "Número dado de éxitos en la poblacion K = ", "N below n"},
      {3, {"5", "10", "11"}, "Primer valor de r = ", "K above N"},
      {5, {"0"}, "Primer valor de r = ", "m = 0"},
      {7, {"100", "0"}, "Primer valor de x = ", "σ = 0, which the calculator takes"},
      {9, {"2", "1", "1", "1", "0"}, "DISTRIBUCION GAMMA\n\nr =", "a count of 0"},
      {9, {"2", "1", "1", "1", ".5"}, "DISTRIBUCION GAMMA\n\nr =", "a count below 1, which gave a table of no rows"},
      {9, {"2", "1", "1", "1", "2.5"}, "DISTRIBUCION GAMMA\n\nr =", "a count that is not whole"},
      {9, {"2", "1", "1", "1", "10001"}, "DISTRIBUCION GAMMA\n\nr =", "a count beyond the largest table"},
      {16, {"1", "0"}, "Parámetro de escala τ = ", "b = 0, as the plotter tests it"},
      {20, {"3", "-1"}, "Primer valor de y = ", "Θ < 0"},
  };
  for (const OutOfRange& c : cases) {
    ScriptedSession s;
    s.console.type("1");
    for (std::string_view line : c.typed) s.console.typeLine(line);
    EXPECT_EQ(runTables(s, c.code), Ending::InputEnded) << c.why;
    EXPECT_TRUE(showsMenu(s)) << c.why;
    EXPECT_FALSE(transcriptHas(s, c.notAsked)) << c.why;
  }
}

TEST(TableDialogue, ALineThatIsNotANumberIsAskedAgain) {
  ScriptedSession s;
  queueTable(s, {"diez", "10", ".3", "1 2", "0", "1", "1"});
  EXPECT_EQ(runTables(s, 1), Ending::InputEnded);  // at the key wait
  const std::string& all = s.console.transcript();
  EXPECT_NE(all.find("Tamaño dado de la muestra n = diez\nRedo from start\nTamaño dado de la muestra n = 10\n"),
            std::string::npos);
  EXPECT_NE(all.find("Primer valor de r = 1 2\nRedo from start\nPrimer valor de r = 0\n"), std::string::npos);
  EXPECT_EQ(row(s, 11), "         0   0.02824752   0.02824752     0.9717525             0             0");
}

// The plotter's dialogue for the inverted gamma: a shape below 0.3 is answered and asked again.
TEST(TableDialogue, TheInvertedGammaShapeIsAskedAgainAsThePlotterDoes) {
  ScriptedSession s;
  queueTable(s, {".2", "2", "1", "1", "1", "1"});
  EXPECT_EQ(runTables(s, 15), Ending::InputEnded);
  EXPECT_TRUE(
      transcriptHas(s, "r= .2  es un valor infrecuente\nNúmero prefijado de fallas (Parámetro de forma) r = 2"));
  EXPECT_EQ(row(s, 4), "r = 2     lambda = 1");
}

// A density that is infinite at a point has no value there, while F, G, H and J do; a row
// where Boost can give nothing at all says so in one line.
TEST(TableDialogue, RowsWithoutValuesSaySoAndNeverShowNanOrInf) {
  ScriptedSession s;
  queueTable(s, {".5", "1", "0", "1", "1"});
  EXPECT_EQ(runTables(s, 9), Ending::InputEnded);
  EXPECT_EQ(row(s, 11), "         0    sin valor            0      1.000000             0             0");

  // Below NU = 0.1 the noncentral Student's values are Boost's, whose series has no value for
  // a noncentrality of 1E30.
  ScriptedSession t;
  queueTable(t, {".05", "1E30", "1", "1", "2"});
  EXPECT_EQ(runTables(t, 21), Ending::InputEnded);
  EXPECT_EQ(row(t, 10), "           1 sin valor: las funciones no se pueden calcular aquí");
  EXPECT_EQ(row(t, 13), "E[Y] no existe     E[Y²] no existe");

  for (const ScriptedSession* session : {&s, &t}) {
    for (const char* bad : {"nan", "inf", "NaN", "Inf", "***"}) EXPECT_FALSE(transcriptHas(*session, bad)) << bad;
  }
}

// A value of the variable beyond the single range ends the table with a line, not a row of
// an infinity.
TEST(TableDialogue, AVariableBeyondTheSingleRangeEndsTheTable) {
  ScriptedSession s;
  queueTable(s, {"0", "1", "3E38", "3E38", "3"});
  EXPECT_EQ(runTables(s, 7), Ending::InputEnded);
  EXPECT_EQ(row(s, 11), "     3E+38            0     1.000000             0             0      1.000000");
  EXPECT_EQ(row(s, 12), "El valor siguiente de x sale de la simple precisión: la tabla termina aquí.");
}

// The end of input at the page pause or at the key wait leaves through the menu program, as
// every program of the suite does.
TEST(TableDialogue, TheEndOfInputLeavesThroughTheMenuProgram) {
  ScriptedSession s;
  queueTable(s, {"4", "0", "1", "40"});
  s.writeHandoffFile(handoffRecord(5));
  EXPECT_EQ(s.run([](dialogue::Session& session) { dialogue::runProgram(session, tabkav::runTabkav); }), Ending::MenuStarted);
  EXPECT_EQ(s.handoffFile(), handoffRecord(5));
}

}  // namespace
}  // namespace tables_test
