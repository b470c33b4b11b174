// Every typed value is held in double: the parameters, the first value and the step, and each
// row's value first + k·h, so that the seventh digit of a table is true for what was typed.
// References: mpmath at 30 to 50 digits (the binomial tails by summing the densities down from
// r with their recurrence; the normal and the beta in closed form), rounded to 7 digits.

#include <gtest/gtest.h>

#include <string>

#include "tabkav/table_run.h"
#include "tabkav/table_script.h"

namespace tables_test {
namespace {

using testing_support::ScriptedSession;

// The cells of the first row of a table: row 11 when the table has parameters (row 9 for the
// standard normal, which has none).
struct Cell {
  int code;
  std::vector<std::string_view> typed;
  int row;
  // The parameter line as the header shows it (empty: not checked).
  std::string_view parameters;
  std::string_view text;
};

TEST(TypedDigits, TheRowsAreTrueForTheValuesAsTyped) {
  const Cell cases[] = {
      // f(0.8) = 0.28969155; a float 0.8 gave 0.2896915.
      {6, {"0.8", "1", "1"}, 9, "", "       0.8    0.2896916    0.7881446     0.2118554"},
      // P(4) at p = 0.3: 0.2001209; a float 0.3 gave 0.2001210.
      {1, {"10", ".3", "4", "1", "1"}, 11, "n = 10     p = 0.3", "         4    0.2001209    0.8497317     0.1502683"},
      // G(.9) = 0.0037 exactly; a float .9 gave 0.003699996.
      {14, {"2", "3", ".9", "1", "1"}, 11, "a = 2     b = 3", "       0.9    0.1080000    0.9963000   0.003700000"},
      // F(3E8) with n = 1E9, p = .3: 0.5000156; a float p gave 0.4996874.
      {1,
       {"1E9", ".3", "300000000", "1", "1"},
       11,
       "n = 1000000000     p = 0.3",
       " 300000000 2.752963E-05    0.5000156     0.4999844"},
      // F(99) with n = 100, p = .9999999: 1 − p^100, 9.99995049489819E-06 for p as the double
      // holds it (9.9999505001617E-06 for the decimal, whose seventh digit a double's p cannot
      // decide); a float p gave 1.192086E-05.
      {1,
       {"100", ".9999999", "99", "1", "1"},
       11,
       "n = 100     p = 0.9999999",
       "        99 9.999901E-06 9.999950E-06     0.9999900"},
      // n = 16777217 is held as typed.
      {1, {"16777217", ".5", "0", "1", "1"}, 11, "n = 16777217     p = 0.5", ""},
  };
  for (const Cell& c : cases) {
    ScriptedSession s;
    s.console.type("1");
    for (std::string_view line : c.typed) s.console.typeLine(line);
    EXPECT_EQ(runTables(s, c.code), Ending::InputEnded) << c.text;
    if (!c.parameters.empty()) {
      EXPECT_EQ(row(s, 4), c.parameters);
    }
    if (!c.text.empty()) {
      EXPECT_EQ(row(s, c.row).substr(0, c.text.size()), c.text) << c.parameters;
    }
  }
}

// µ = 1000000, σ = .1 from 999999.5 in steps of .1: each row is its own value, labelled with
// the decimals typed; Φ(−4) = 3.167124E-05 at 999999.6.
TEST(TypedDigits, EveryRowIsTheValueItsLabelNames) {
  ScriptedSession s;
  queueTable(s, {"1000000", ".1", "999999.5", ".1", "11"});
  EXPECT_EQ(runTables(s, 7), Ending::InputEnded);
  EXPECT_EQ(row(s, 4), "µ = 1000000     σ = 0.1");
  EXPECT_EQ(row(s, 12).substr(0, 36), "  999999.6  0.001338302 3.167124E-05");
  EXPECT_EQ(row(s, 16).substr(0, 36), "   1000000     3.989423    0.5000000");
  EXPECT_EQ(row(s, 17).substr(0, 10), " 1000000.1");
  EXPECT_EQ(row(s, 21).substr(0, 10), " 1000000.5");
}

// Pareto b = 1.0000001 has E[X] = Θ·b/(b − 1) = 10000001.
TEST(TypedDigits, AShapeJustAboveOneKeepsItsMean) {
  ScriptedSession s;
  queueTable(s, {"1", "1.0000001", "2", "1", "1"});
  EXPECT_EQ(runTables(s, 13), Ending::InputEnded);
  EXPECT_EQ(row(s, 4), "Θ = 1     b = 1.0000001");
  EXPECT_TRUE(transcriptHas(s, "E[X] = 1.000000E+07"));
}

TEST(TypedDigits, ARunValueIsFirstPlusKStepsRoundedToTheTypedDecimals) {
  using tabkav::runValue;
  using tabkav::TableRun;
  const TableRun tenths{.first = 0.0, .step = 0.1, .count = 10};
  EXPECT_EQ(runValue(tenths, 3)->text, "0.3");
  EXPECT_EQ(runValue(tenths, 3)->value, 0.3);  // not 0.30000000000000004
  const TableRun wide{.first = 1e20, .step = 1e19, .count = 3};
  EXPECT_EQ(runValue(wide, 1)->text, "1.1E+20");
  const TableRun whole{.first = 999999999999999.0, .step = 1.0, .count = 3, .whole = true};
  EXPECT_EQ(runValue(whole, 1)->text, "1000000000000000");
  EXPECT_FALSE(runValue(whole, 2).has_value());  // beyond the largest whole r
  const TableRun huge{.first = 1e308, .step = 1e308, .count = 3};
  EXPECT_FALSE(runValue(huge, 1).has_value());
  const TableRun negative{.first = -0.5, .step = 0.25, .count = 3};
  EXPECT_EQ(runValue(negative, 2)->text, "0");
}

}  // namespace
}  // namespace tables_test
