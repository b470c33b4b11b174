// PROBKAV's dialogue on the scripted console: bad input answered in one Spanish line and
// asked again, the bound moved by the arrow keys with the probability following, and the
// way back to the menu program with the code handed back.

#include <gtest/gtest.h>

#include <string>

#include "probkav/probkav_program.h"
#include "support/scripted_session.h"

namespace probkav {
namespace {

using testing_support::Ending;
using testing_support::ScriptedSession;

std::string handoffRecord(int code) {
  std::string record = " " + std::to_string(code);
  record.resize(14, ' ');
  return record + "1\r\n";
}

Ending run(ScriptedSession& s, int code) {
  s.writeHandoffFile(handoffRecord(code));
  return s.run(runProbkav);
}

bool shows(const ScriptedSession& s, const std::string& text) {
  for (const std::string& row : s.console.screenRows()) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

bool transcriptHas(const ScriptedSession& s, const std::string& text) {
  return s.console.transcript().find(text) != std::string::npos;
}

TEST(ProbabilityDialogue, BadInputIsAnsweredInOneSpanishLineAndAskedAgain) {
  ScriptedSession s;
  s.console.typeLine("50");
  s.console.typeLine("-2");  // σ out of its domain
  s.console.typeLine("10");
  s.console.type("3");
  s.console.typeLine("abc");  // not a number
  s.console.typeLine("60");
  s.console.typeLine("40");  // b below a
  s.console.typeLine("70");
  EXPECT_EQ(run(s, 7), Ending::InputEnded);
  EXPECT_TRUE(transcriptHas(s, "σ debe ser mayor que 0."));
  EXPECT_TRUE(transcriptHas(s, "Redo from start"));
  EXPECT_TRUE(transcriptHas(s, "b debe ser mayor o igual que a."));
  EXPECT_TRUE(shows(s, "P(60 ≤ X ≤ 70) = 0.1359051"));
  EXPECT_TRUE(shows(s, "Complemento: P(X < 60 o X > 70) = 0.8640949"));
  EXPECT_TRUE(shows(s, "E[X] = 50.00000   Var[X] = 100.0000   σ = 10.00000"));
  EXPECT_EQ(s.console.transcript().find("nan"), std::string::npos);
  EXPECT_EQ(s.console.transcript().find("inf"), std::string::npos);
}

// Binomial n = 20, p = 0.3: P(X < 4) = 0.1070868, then one value right: P(X < 5) = 0.2375078.
TEST(ProbabilityDialogue, TheArrowKeysMoveTheBoundAndTheProbabilityFollows) {
  ScriptedSession s;
  s.console.typeLine("20");
  s.console.typeLine("0.3");
  s.console.type("1");
  s.console.typeLine("4.5");  // a discrete bound must be whole
  s.console.typeLine("4");
  s.console.type("2");  // strict
  s.console.press(platform::KeyKind::Right);
  EXPECT_EQ(run(s, 1), Ending::InputEnded);
  EXPECT_TRUE(transcriptHas(s, "r debe ser un número entero."));
  EXPECT_TRUE(transcriptHas(s, "P(X < 4) = 0.1070868"));
  EXPECT_TRUE(shows(s, "P(X < 5) = 0.2375078"));
  EXPECT_TRUE(shows(s, "Complemento: P(X ≥ 5) = 0.7624922"));
}

// A discrete bound is whole and at most 1E+15, where a double still holds every whole number;
// a continuous one may be larger.
TEST(ProbabilityDialogue, ADiscreteBoundIsAtMostTheLargestWholeValue) {
  ScriptedSession discrete;  // Poisson, m = 3: P(X > 4) = 1 − 0.8152632
  discrete.console.typeLine("3");
  discrete.console.type("2");
  discrete.console.typeLine("2E15");
  discrete.console.typeLine("4");
  discrete.console.type("1");  // X > r
  EXPECT_EQ(run(discrete, 5), Ending::InputEnded);
  EXPECT_TRUE(transcriptHas(discrete, "r debe ser a lo sumo 1E+15: más allá, los valores perderían cifras.\n"));
  EXPECT_TRUE(transcriptHas(discrete, "P(X > 4) = 0.1847368"));

  ScriptedSession continuous;
  continuous.console.typeLine("50");
  continuous.console.typeLine("10");
  continuous.console.type("1");
  continuous.console.typeLine("2E15");
  EXPECT_EQ(run(continuous, 7), Ending::InputEnded);
  EXPECT_FALSE(transcriptHas(continuous, "a lo sumo"));
}

// P(4 ≤ X < 9) = 0.7795817 (mpmath, the sum of P(4) to P(8)).
TEST(ProbabilityDialogue, AnIntervalsSecondBoundMovesAfterTabAndTheApproximationIsLaidOver) {
  ScriptedSession s;
  s.console.typeLine("20");
  s.console.typeLine("0.3");
  s.console.type("3");
  s.console.typeLine("4");
  s.console.typeLine("8");
  s.console.type("1");
  s.console.type("2");  // P(4 ≤ X < 8)
  s.console.press(platform::KeyKind::Tab);
  s.console.press(platform::KeyKind::Right);
  s.console.type("n");
  EXPECT_EQ(run(s, 1), Ending::InputEnded);
  EXPECT_TRUE(shows(s, "P(4 ≤ X < 9) = 0.7795817"));
  EXPECT_TRUE(shows(s, "Normal con corrección de continuidad: P(3.5 ≤ X ≤ 8.5)"));
  EXPECT_TRUE(shows(s, "Regla: n·p ≥ 5 y n·(1 - p) ≥ 5: se cumple"));
}

TEST(ProbabilityDialogue, AskedTheOtherWayRoundAndBackToTheSuite) {
  ScriptedSession s;
  s.console.type("6");
  s.console.typeLine("1.5");  // A out of (0, 1)
  s.console.typeLine("0.975");
  s.console.type("x");  // leaves the graph
  s.console.type("c");  // leaves the program
  EXPECT_EQ(run(s, 6), Ending::MenuStarted);
  EXPECT_TRUE(transcriptHas(s, "A debe estar entre 0 y 1, sin incluirlos."));
  EXPECT_TRUE(transcriptHas(s, "z = 1.959964  con P(X ≤ z) = 0.975"));  // the menu asked for z
  EXPECT_EQ(s.handoffFile(), handoffRecord(6));
}

}  // namespace
}  // namespace probkav
