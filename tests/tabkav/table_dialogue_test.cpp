// The dialogue of a function table: a value that breaks a rule is answered with the rule and
// asked for again, a decimal comma with a hint to use the point, a line that is not a number
// with "Redo from start"; rows without a value say so, and nothing on the screen is ever nan
// or inf.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/program_main.h"
#include "tabkav/table_script.h"

namespace tables_test {
namespace {

using testing_support::ScriptedSession;

struct Refused {
  int code;
  // The lines typed up to the refused value, which is the last one.
  std::vector<std::string_view> typed;
  // What the dialogue answers, then the prompt it asks again.
  std::string_view answer;
  std::string_view askedAgain;
};

TEST(TableDialogue, ARefusedValueIsAnsweredWithItsRuleAndAskedAgain) {
  const Refused cases[] = {
      {1, {"0"}, "n debe ser mayor que 0.", "Tamaño dado de la muestra n (entero, hasta 1E+09) = "},
      {1, {""}, "n debe ser mayor que 0.", "Tamaño dado de la muestra n (entero, hasta 1E+09) = "},
      {1, {"10.5"}, "n debe ser un número entero.", "Tamaño dado de la muestra n (entero, hasta 1E+09) = "},
      {1,
       {"2E10"},
       "n debe ser a lo sumo 1E+09: más allá, los valores perderían cifras.",
       "Tamaño dado de la muestra n (entero, hasta 1E+09) = "},
      {1, {"10", "1"}, "p debe estar entre 0 y 1, sin incluirlos.", "Probabilidad dada de éxito p = "},
      {1, {"10", ".3", ".5"}, "r debe ser un número entero.", "Primer valor de r = "},
      {1, {"10", ".3", "0", "1.5"}, "h debe ser un número entero.", "Incremento h = "},
      {1, {"10", ".3", "2E15"}, "r debe ser a lo sumo 1E+15: más allá, los valores perderían cifras.", "Primer valor de r = "},
      {1, {"10", ".3", "0", "2E15"}, "h debe ser a lo sumo 1E+15: más allá, los valores perderían cifras.", "Incremento h = "},
      {3, {"10", "5"}, "N debe ser mayor o igual que n.", "Tamaño dado de la población N (entero, hasta 1E+07) = "},
      {3,
       {"5", "10", "11"},
       "K debe ser mayor que 0 y menor o igual que N.",
       "Número dado de éxitos en la poblacion K (entero, hasta 1E+07) = "},
      {5, {"0"}, "m debe ser mayor que 0.", "Media de la variable m (hasta 1E+15) = "},
      {7, {"100", "0"}, "σ debe ser mayor que 0.", "Desvío estándar σ = "},
      {9,
       {"2", "1", "1", "1", "0"},
       "La cantidad de valores debe estar entre 1 y 10000, incluidos.",
       "Cantidad de valores (entero, de 1 a 10000) = "},
      {9,
       {"2", "1", "1", "1", ".5"},
       "La cantidad de valores debe estar entre 1 y 10000, incluidos.",
       "Cantidad de valores (entero, de 1 a 10000) = "},
      {9,
       {"2", "1", "1", "1", "2.5"},
       "La cantidad de valores debe ser un número entero.",
       "Cantidad de valores (entero, de 1 a 10000) = "},
      {9,
       {"2", "1", "1", "1", "10001"},
       "La cantidad de valores debe estar entre 1 y 10000, incluidos.",
       "Cantidad de valores (entero, de 1 a 10000) = "},
      {16, {"1", "0"}, "b debe ser mayor que 0.", "Segundo parámetro de forma b (hasta 1E+09) = "},
      {20, {"3", "-1"}, "Θ debe ser mayor o igual que 0.", "Excentricidad Θ (hasta 1E+15) = "},
  };
  for (const Refused& c : cases) {
    ScriptedSession s;
    s.console.type("1");
    for (std::string_view line : c.typed) s.console.typeLine(line);
    EXPECT_EQ(runTables(s, c.code), Ending::InputEnded) << c.answer;
    // The answer stands right after the refused value's line (and its empty line, where the
    // prompt has one), and the prompt follows it again.
    const std::string& all = s.console.transcript();
    const std::size_t answer = all.rfind(std::string(c.answer) + "\n");
    ASSERT_NE(answer, std::string::npos) << c.code << " " << c.answer << "\n" << all;
    EXPECT_EQ(all.substr(answer + c.answer.size() + 1), c.askedAgain) << c.code << " " << c.answer;
  }
}

TEST(TableDialogue, ALineThatIsNotANumberIsAskedAgain) {
  ScriptedSession s;
  queueTable(s, {"diez", "10", ".3", "1 2", "0", "1", "1"});
  EXPECT_EQ(runTables(s, 1), Ending::InputEnded);  // at the key wait
  const std::string& all = s.console.transcript();
  EXPECT_NE(all.find("Tamaño dado de la muestra n (entero, hasta 1E+09) = diez\nRedo from start\n"
                     "Tamaño dado de la muestra n (entero, hasta 1E+09) = 10\n"),
            std::string::npos);
  EXPECT_NE(all.find("Primer valor de r = 1 2\nRedo from start\nPrimer valor de r = 0\n"), std::string::npos);
  EXPECT_EQ(row(s, 11), "         0   0.02824752   0.02824752     0.9717525             0             0");
}

// "2,5", the way a decimal is written in Spanish, is answered with the same number written
// with a point; the value is asked for again.
TEST(TableDialogue, ADecimalCommaGetsAHintToUseThePoint) {
  ScriptedSession s;
  queueTable(s, {"100", " 2,5 ", "2.5", "-1,5E1", "1", "1", "1"});
  EXPECT_EQ(runTables(s, 7), Ending::InputEnded);
  const std::string& all = s.console.transcript();
  EXPECT_NE(all.find("Desvío estándar σ =  2,5 \nEscriba los decimales con punto: 2.5 y no 2,5.\n"
                     "Desvío estándar σ = 2.5\n"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("Escriba los decimales con punto: -1.5E1 y no -1,5E1.\nPrimer valor de x = 1\n"),
            std::string::npos)
      << all;
  EXPECT_FALSE(transcriptHas(s, "Redo from start"));
  EXPECT_EQ(row(s, 4), "µ = 100     σ = 2.5");
}

// The inverted gamma takes every shape above 0, also those the plotter asks again for.
TEST(TableDialogue, TheInvertedGammaTakesEveryShapeAboveZero) {
  ScriptedSession s;
  queueTable(s, {".2", "2", "1", "1", "1"});
  EXPECT_EQ(runTables(s, 15), Ending::InputEnded);
  EXPECT_FALSE(transcriptHas(s, "es un valor infrecuente"));
  EXPECT_EQ(row(s, 4), "r = 0.2     lambda = 2");
  EXPECT_FALSE(transcriptHas(s, "sin valor"));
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

// A value of the variable beyond the double range ends the table with a line, not a row of
// an infinity.
TEST(TableDialogue, AVariableBeyondTheDoubleRangeEndsTheTable) {
  ScriptedSession s;
  queueTable(s, {"0", "1", "1E308", "1E308", "3"});
  EXPECT_EQ(runTables(s, 7), Ending::InputEnded);
  EXPECT_EQ(row(s, 11), "    1E+308            0     1.000000             0             0      1.000000");
  EXPECT_EQ(row(s, 12), "El valor siguiente de x no cabe en la doble precisión: la tabla termina aquí.");
}

// The end of input at the page pause or at the key wait leaves through the menu program, as
// every program of the suite does.
TEST(TableDialogue, TheEndOfInputLeavesThroughTheMenuProgram) {
  ScriptedSession s;
  queueTable(s, {"4", "0", "1", "40"});
  s.writeHandoffFile(handoffRecord(5));
  EXPECT_EQ(s.run([](dialogue::Session& session) { dialogue::runProgram(session, tabkav::runTabkav); }),
            Ending::MenuStarted);
  EXPECT_EQ(s.handoffFile(), handoffRecord(5));
}

}  // namespace
}  // namespace tables_test
