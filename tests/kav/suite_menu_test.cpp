#include "kav/suite_menu.h"

#include <gtest/gtest.h>

#include "kav/distribution_catalogue.h"
#include "support/scripted_session.h"

namespace kav {
namespace {

using platform::Key;
using platform::KeyKind;
using testing_support::ScriptedSession;

TEST(Catalogue, TwentyCodesAndWhichProgramServesEach) {
  const auto list = distributions();
  ASSERT_EQ(list.size(), 20u);
  for (const Distribution& d : list) {
    const bool calculator = d.code != 15 && d.code != 16;
    const bool plotter = d.code >= 6 && d.code <= 19;
    EXPECT_EQ(d.calculator, calculator) << d.code;
    EXPECT_EQ(d.plotter, plotter) << d.code;
  }
  EXPECT_EQ(findDistribution(9.0f)->name, "Gamma");
  EXPECT_EQ(findDistribution(2.0f), nullptr);
  EXPECT_EQ(findDistribution(9.5f), nullptr);
}

TEST(SuiteMenu, TypedCodeAndCalculatorWriteTheRecord) {
  ScriptedSession s;
  s.console.typeLine("9");
  s.console.type("1");
  const auto choice = runSuiteMenu(s.console, s.handoffPath());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(*choice, (Choice{9, Activity::Calculator}));
  EXPECT_EQ(s.handoffFile(), std::string(" 9            1\r\n"));
  EXPECT_STREQ(programName(choice->activity), "INVKAV");
}

TEST(SuiteMenu, RecordLeftBehindIsSelectedAndDeleted) {
  ScriptedSession s;
  s.writeHandoffFile(" 13           1\r\n");
  s.console.press(KeyKind::Down);  // from Pareto (13) to Beta (14)
  s.console.press(KeyKind::Enter);
  s.console.type("2");
  const auto choice = runSuiteMenu(s.console, s.handoffPath());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(*choice, (Choice{14, Activity::Plotter}));
  EXPECT_STREQ(programName(choice->activity), "GRAFKAV");
}

TEST(SuiteMenu, LeavingDeletesTheOldRecordAndWritesNone) {
  ScriptedSession s;
  s.writeHandoffFile(" 9            1\r\n");
  s.console.type("s");
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  EXPECT_FALSE(s.handoffFile().has_value());
}

TEST(SuiteMenu, EndOfInputLeaves) {
  ScriptedSession s;
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
}

TEST(SuiteMenu, OnlyActivitiesAProgramServesAreOffered) {
  ScriptedSession s;
  s.console.typeLine("15");  // inverted gamma: the plotter only
  s.console.type("1");       // not offered: ignored
  s.console.type("2");
  const auto choice = runSuiteMenu(s.console, s.handoffPath());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(*choice, (Choice{15, Activity::Plotter}));
  EXPECT_EQ(s.console.keysLeft(), 0u);
  bool offered = false;
  for (const std::string& row : s.console.screenRows()) {
    EXPECT_EQ(row.find("1 - Calculadora"), std::string::npos) << row;
    offered = offered || row.find("2 - Gráfica de la función de densidad f(x)") != std::string::npos;
  }
  EXPECT_TRUE(offered);
}

TEST(SuiteMenu, BinomialOffersOnlyTheCalculator) {
  ScriptedSession s;
  s.console.typeLine("1");
  s.console.type("2");  // no graph: ignored
  s.console.type("c");  // back to the list
  s.console.type("s");
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  EXPECT_EQ(s.console.keysLeft(), 0u);
}

TEST(SuiteMenu, UnknownCodeShowsAMessageAndStays) {
  ScriptedSession s;
  s.console.typeLine("4");
  const auto run = [&] { return runSuiteMenu(s.console, s.handoffPath()); };
  EXPECT_FALSE(run().has_value());  // input ends on the list
  bool shown = false;
  for (const std::string& row : s.console.screenRows()) {
    shown = shown || row.find("No hay ninguna distribución con el código 4.") != std::string::npos;
  }
  EXPECT_TRUE(shown);
}

TEST(SuiteMenu, ListShowsEveryDistributionWithColoursOfTheSuite) {
  ScriptedSession s;
  EXPECT_FALSE(runSuiteMenu(s.console, s.handoffPath()).has_value());
  std::string all;
  for (const std::string& row : s.console.screenRows()) all += row + "\n";
  for (const Distribution& d : distributions()) {
    EXPECT_NE(all.find(std::string(d.name)), std::string::npos) << d.name;
  }
  EXPECT_EQ(s.console.screen().at(25, 1).bg, 1);
  EXPECT_EQ(s.console.screen().at(25, 1).fg, 7);
}

}  // namespace
}  // namespace kav
