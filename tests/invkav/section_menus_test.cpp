// The cycle every calculator section runs, one row per code and key: the menu each code
// shows, the keys that leave it, the dialogue each key opens, the values that send a
// dialogue back to the menu without a message, and the menu again after a result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_script.h"
#include "catalogue/distributions.h"
#include "section_menus.h"

namespace invkav_test {
namespace {

// The two lists are compared in both directions: a distribution marked for the calculator without
// a menu fails, and so does a menu whose distribution is not marked.
TEST(SectionMenus, EveryCalculatorCodeHasItsMenu) {
  std::vector<int> codes;
  for (const SectionMenu& menu : sectionMenus()) codes.push_back(menu.code);
  std::vector<int> served;
  for (const catalogue::Distribution& d : catalogue::distributions()) {
    // The catalogue also holds distributions that the calculator does not serve; without this
    // filter they would count as missing menus.
    if (d.serves.calculator) served.push_back(d.code);
  }
  // Vectors are equal only with the same codes in the same order, so a new menu has to be inserted
  // at its catalogue position and not just appended.
  EXPECT_EQ(codes, served);
}

TEST(SectionMenus, EachCodeShowsItsMenuAndNothingElse) {
  for (const SectionMenu& menu : sectionMenus()) {
    SCOPED_TRACE(menu.code);
    SectionRun r(menu.code);
    // No key is queued, so the run stops where the menu first asks for one.
    EXPECT_EQ(r.run(), Ending::InputEnded);
    // Checks the text as printed, with the cursor's line at the end; the next check looks at the
    // same menu as rows of the screen, where that line is not counted.
    EXPECT_EQ(r.printedLines(), menuLines(menu.code));
    expectScreen(r.rows(), menu.rows);
  }
}

TEST(SectionMenus, KeysOutsideTheOptionsLeaveWithTheCodeAndOptionOne) {
  for (const SectionMenu& menu : sectionMenus()) {
    for (const std::string& key : leavingKeys()) {
      SCOPED_TRACE(testing::Message() << menu.code << " key " << key);
      // A new run for each key, because a leaving key ends the section and nothing more can be
      // typed into it.
      SectionRun r(menu.code);
      r.key(key);
      EXPECT_EQ(r.run(), Ending::MenuStarted);
      // handoffFile gives an optional, so a run that left no file does not equal a record and
      // fails here as well.
      EXPECT_EQ(r.s.handoffFile(), recordFor(menu.code));
    }
  }
}

// A key, and the screen's first rows it brings: the heading, continued by the dialogue's
// first line where it has one. A key beyond the last option runs option 2.
struct KeyCase {
  int code;
  char key;
  // May stop before the end of the screen: only as many rows as are listed are compared. Leading
  // empty strings are the blank rows above the heading, and their number differs by section: two
  // for the binomial, none for the hypergeometric, one for Weibull.
  std::vector<std::string> rows;
};

// Puts the list together in three parts: the sections whose dialogues differ by key, the two
// Gumbel sections that differ in one word, and the sections with a single dialogue.
std::vector<KeyCase> keyCases() {
  // Keys past the last option expect the rows of key 2. The binomial menu ends at 4, so 5, 7 and 9
  // ask for p just as 2 does; the hypergeometric one ends at 5, so its extra keys start at 6. The
  // headings are copied with their own punctuation: the gamma one has no full stop before
  // "Calcularemos".
  std::vector<KeyCase> cases = {
      {1, '2', {"", "", "DISTRIBUCION BINOMIAL.  Calcularemos p, dados A, n y r.", ""}},
      {1, '3', {"", "", "DISTRIBUCION BINOMIAL.  Calcularemos n, dados A, r y p.", ""}},
      {1, '4', {"", "", "DISTRIBUCION BINOMIAL.  Calcularemos r, dados A, n y p.", ""}},
      {1, '5', {"", "", "DISTRIBUCION BINOMIAL.  Calcularemos p, dados A, n y r.", ""}},
      {1, '7', {"", "", "DISTRIBUCION BINOMIAL.  Calcularemos p, dados A, n y r.", ""}},
      {1, '9', {"", "", "DISTRIBUCION BINOMIAL.  Calcularemos p, dados A, n y r.", ""}},
      {3, '2', {"DISTRIBUCION HIPERGEOMETRICA.  Calcularemos K, dados A, N, n y r.", ""}},
      {3, '3', {"DISTRIBUCION HIPERGEOMETRICA.  Calcularemos n, dados A, N, K y r.", ""}},
      {3, '4', {"DISTRIBUCION HIPERGEOMETRICA.  Calcularemos N, dados A, n, K y r.", ""}},
      {3, '5', {"DISTRIBUCION HIPERGEOMETRICA.  Calcularemos r, dados A, n, N y K.", ""}},
      {3, '6', {"DISTRIBUCION HIPERGEOMETRICA.  Calcularemos K, dados A, N, n y r.", ""}},
      {3, '8', {"DISTRIBUCION HIPERGEOMETRICA.  Calcularemos K, dados A, N, n y r.", ""}},
      {3, '9', {"DISTRIBUCION HIPERGEOMETRICA.  Calcularemos K, dados A, N, n y r.", ""}},
      {5, '2', {"DISTRIBUCION DE POISSON.  Calcularemos m, dados A y r.", ""}},
      {5, '3', {"DISTRIBUCION DE POISSON.  Calcularemos r, dados A y m.", ""}},
      {5, '4', {"DISTRIBUCION DE POISSON.  Calcularemos m, dados A y r.", ""}},
      {5, '5', {"DISTRIBUCION DE POISSON.  Calcularemos m, dados A y r.", ""}},
      {5, '9', {"DISTRIBUCION DE POISSON.  Calcularemos m, dados A y r.", ""}},
      {7,
       '7',
       {"DISTRIBUCION NORMAL", "", "Calcularemos valores de x para distintos valores de área", "",
        "Media de la distribución µ ="}},
      {8,
       '7',
       {"DISTRIBUCION LOG-NORMAL", "", "Calcularemos valores de x para distintos valores de área", "",
        "Media de los logaritmos µ* ="}},
      {9, '2', {"DISTRIBUCION GAMMA  Calcularemos L, dados A, x y r.", ""}},
      {9, '3', {"DISTRIBUCION GAMMA  Calcularemos r, dados A, x y L.", ""}},
      {9, '4', {"DISTRIBUCION GAMMA  Calcularemos x, dados A, r y L.", ""}},
      {9, '5', {"DISTRIBUCION GAMMA  Calcularemos L, dados A, x y r.", ""}},
      {9, '9', {"DISTRIBUCION GAMMA  Calcularemos L, dados A, x y r.", ""}},
      {10, '2', {"", "DISTRIBUCION DE WEIBULL.  Calcularemos ß, dados A, x y w.", ""}},
      {10, '3', {"", "DISTRIBUCION DE WEIBULL.  Calcularemos w, dados A, x y ß.", ""}},
      {10, '4', {"", "DISTRIBUCION DE WEIBULL.  Calcularemos x, dados A, w y ß.", ""}},
      {10, '6', {"", "DISTRIBUCION DE WEIBULL.  Calcularemos ß, dados A, x y w.", ""}},
      {13, '2', {"", "DISTRIBUCION DE PARETO.  Calcularemos Θ, dados A, x y b.", ""}},
      {13, '3', {"", "DISTRIBUCION DE PARETO.  Calcularemos b, dados A, x y Θ.", ""}},
      {13, '4', {"", "DISTRIBUCION DE PARETO.  Calcularemos x, dados A, Θ y b.", ""}},
      {13, '7', {"", "DISTRIBUCION DE PARETO.  Calcularemos Θ, dados A, x y b.", ""}},
      {17, '2', {"DISTRIBUCION CHI-CUADRADO.  Calcularemos Nu, dados A y x."}},
      {17, '3', {"DISTRIBUCION CHI-CUADRADO.  Calcularemos X, dados A y Nu."}},
      {17, '4', {"DISTRIBUCION CHI-CUADRADO.  Calcularemos Nu, dados A y x."}},
      {17, '7', {"DISTRIBUCION CHI-CUADRADO.  Calcularemos Nu, dados A y x."}},
      {17, '9', {"DISTRIBUCION CHI-CUADRADO.  Calcularemos Nu, dados A y x."}},
      {18, '3', {"DISTRIBUCION DE STUDENT.  Calcularemos t, dados A y Nu."}},
      {18, '5', {"DISTRIBUCION DE STUDENT.  Calcularemos Nu, dados A y t."}},
      {19, '6', {"DISTRIBUCION DE FISHER-SNEDECOR.  Calcularemos N1, dados A, y y α (N2=α.N1)."}},
  };
  for (const char* side : {"MINIMO", "MAXIMO"}) {
    // The conversion to std::string makes this a comparison of characters; comparing the two const
    // char pointers would compare addresses.
    const int code = std::string(side) == "MINIMO" ? 11 : 12;
    const std::string heading = std::string("DISTRIBUCION DE GUMBEL DEL ") + side + ".";
    cases.push_back({code, '2', {"", heading + "  Calcularemos Θ, dados A, x y ß.", ""}});
    cases.push_back({code, '3', {"", heading + "  Calcularemos ß, dados A, x y Θ.", ""}});
    cases.push_back({code, '4', {"", heading + "  Calcularemos x, dados A, Θ y ß.", ""}});
    // These menus end at option 4, so key 8 stands for the keys beyond it and brings the dialogue
    // for Θ again.
    cases.push_back({code, '8', {"", heading + "  Calcularemos Θ, dados A, x y ß.", ""}});
  }
  // Every key from 2 to 9 opens the one dialogue of these sections.
  for (char key = '2'; key <= '9'; ++key) {
    // The rows reach down to the first prompt, so the case also checks that the dialogue is
    // already asking for its first value.
    cases.push_back({6,
                     key,
                     {"DISTRIBUCION NORMAL ESTANDAR", "", "Calcularemos valores de z para distintos valores de área",
                      "", "Primer valor de área ="}});
    cases.push_back(
        {14, key, {"", "DISTRIBUCION BETA (0;1)  Calcularemos x, dados A, a y b.", "", "Primer parámetro a ="}});
    // The three eccentric sections are checked by their heading row alone; it names the values
    // each one asks for, which is where they differ.
    cases.push_back({20, key, {"DISTRIBUCION CHI-CUADRADO EXCENTRICA.  Calcularemos y, dados A, NU y Θ."}});
    cases.push_back({21, key, {"DISTRIBUCION DE STUDENT EXCENTRICA.  Calcularemos y, dados A, NU y Θ."}});
    cases.push_back({22, key, {"DISTRIBUCION DE SNEDECOR EXCENTRICA.  Calcularemos y, dados A, N1, N2 y Θ."}});
  }
  return cases;
}

TEST(SectionMenus, EachKeyOpensItsDialogue) {
  // The list is returned by value; the range-for keeps it alive for the whole loop, so the
  // reference c stays valid.
  for (const KeyCase& c : keyCases()) {
    SCOPED_TRACE(testing::Message() << c.code << " key " << c.key);
    SectionRun r(c.code);
    r.key(std::string(1, c.key));
    // The key is the only input, so the run stops at the first value the dialogue asks for, with
    // its opening rows still on the screen.
    EXPECT_EQ(r.run(), Ending::InputEnded);
    // The number of rows asked for comes from the case, so a longer expectation checks further
    // down the screen without any change here.
    EXPECT_EQ(firstRows(r.s, c.rows.size()), c.rows);
    // The file is written on leaving the section, as the test of the leaving keys shows; none may
    // exist while a dialogue is open.
    EXPECT_FALSE(r.s.handoffFile().has_value());
  }
}

// The values typed after the key; the last one fails its check.
struct RejectedCase {
  int code;
  char key;
  // In the order in which the dialogue asks for them, which need not be the order in the menu's
  // option text. It must hold at least one value, since the test reads the last one for its trace.
  std::vector<std::string> typed;
};

// Built once on the first call and handed out by reference, so the loop in the test does not copy
// this long list.
const std::vector<RejectedCase>& rejectedCases() {
  // All values before the last must pass, or the row would test an earlier check than it seems to.
  // For code 3, key 4, the order is A, n, K, r: in 0.5, 10, 20, 11 the r of 11 is within K = 20
  // but above n = 10, and that alone sends it back. For code 12 a negative x or Θ is accepted, so
  // -7 is followed by a ß of 0. Rows with five values reach the table of fractiles, where first
  // area, step and count come last.
  static const std::vector<RejectedCase> kCases = {
      {1, '2', {""}},
      {1, '2', {"0"}},
      {1, '2', {"1"}},
      {1, '2', {"0.5", "0"}},
      {1, '2', {"0.5", "10", "-1"}},
      {1, '2', {"0.5", "10", "10.5"}},
      {1, '3', {"-0.5"}},
      {1, '3', {"0.5", "-1"}},
      {1, '3', {"0.5", "1", "0"}},
      {1, '3', {"0.5", "1", "1"}},
      {1, '4', {"1.5"}},
      {1, '4', {"0.5", "0"}},
      {1, '4', {"0.5", "10", "0"}},
      {1, '4', {"0.5", "10", "1"}},
      {3, '2', {""}},
      {3, '2', {"1"}},
      {3, '2', {"0.5", "0"}},
      {3, '2', {"0.5", "100", "0"}},
      {3, '2', {"0.5", "100", "101"}},
      {3, '2', {"0.5", "100", "10", "-1"}},
      {3, '2', {"0.5", "100", "10", "11"}},
      {3, '3', {"0.5", "-3"}},
      {3, '3', {"0.5", "100", "0"}},
      {3, '3', {"0.5", "100", "100.5"}},
      {3, '3', {"0.5", "100", "20", "-1"}},
      {3, '3', {"0.5", "100", "20", "21"}},
      {3, '4', {"0"}},
      {3, '4', {"0.5", "0"}},
      {3, '4', {"0.5", "10", "0"}},
      {3, '4', {"0.5", "10", "20", "-0.5"}},
      {3, '4', {"0.5", "10", "20", "21"}},
      {3, '4', {"0.5", "10", "20", "11"}},
      {3, '5', {"2"}},
      {3, '5', {"0.5", "0"}},
      {3, '5', {"0.5", "10", "9"}},
      {3, '5', {"0.5", "10", "100", "0"}},
      {3, '5', {"0.5", "10", "100", "101"}},
      {5, '2', {""}},
      {5, '2', {"1"}},
      {5, '2', {"0.5", "-1"}},
      {5, '3', {"-0.2"}},
      {5, '3', {"0.5", "0"}},
      {5, '3', {"0.5", "-4"}},
      {6, '2', {"0"}},
      {6, '2', {"1"}},
      {6, '2', {".5", ".1", "0"}},
      {9, '2', {"0"}},
      {9, '2', {"1"}},
      {9, '2', {".5", "0"}},
      {9, '2', {".5", "2", "-1"}},
      {9, '3', {"1.5"}},
      {9, '3', {".5", "-2"}},
      {9, '3', {".5", "2", "0"}},
      {9, '4', {"0"}},
      {9, '4', {"1", "0"}},
      {9, '4', {"1", "2", "1"}},
      {9, '4', {"1", "2", ".5", ".1", "0"}},
      {10, '2', {"0"}},
      {10, '2', {"1"}},
      {10, '2', {".5", "0"}},
      {10, '2', {".5", "2", "0"}},
      {10, '3', {"-.5"}},
      {10, '3', {".5", "-1"}},
      {10, '3', {".5", "2", "0"}},
      {10, '4', {"0"}},
      {10, '4', {"1", "-2"}},
      {10, '4', {"1", "2", "0"}},
      {10, '4', {"1", "2", ".5", ".1", "-1"}},
      {12, '2', {"0"}},
      {12, '2', {"1"}},
      {12, '2', {".5", "-7", "0"}},
      {12, '3', {"1.2"}},
      {12, '4', {"-1", "0"}},
      {12, '4', {"1", "1", "0"}},
      {12, '4', {"1", "1", ".5", "1", "0"}},
      {13, '2', {"0"}},
      {13, '2', {".5", "0"}},
      {13, '2', {".5", "1", "-2"}},
      {13, '3', {"1"}},
      {13, '3', {".5", "-4"}},
      {13, '4', {"0"}},
      {13, '4', {"1", "0"}},
      {13, '4', {"1", "3", "1"}},
      {13, '4', {"1", "3", ".5", ".1", "0"}},
      {14, '2', {"0"}},
      {14, '2', {"1", "-1"}},
      {14, '2', {"1", "1", "1"}},
      {14, '2', {"1", "1", ".5", ".1", "0"}},
      {17, '2', {"1"}},                  // A < 1 fails
      {17, '2', {""}},                   // an empty line is 0
      {17, '2', {".5", "0"}},            // x > 0 fails
      {17, '2', {".5", "-1"}},           //
      {17, '3', {"0"}},                  // Nu > 0 fails
      {17, '3', {"5", "1"}},             // first area value not below 1
      {17, '3', {"5", ".5", "0", "0"}},  // count not above 0
      {18, '2', {"1"}},
      {18, '2', {"0"}},
      {18, '3', {"0"}},
      {18, '3', {"-2"}},
      {18, '3', {"10", "0"}},
      {19, '2', {"0"}},
      {19, '2', {"1"}},
      {19, '2', {".5", "0"}},
      {19, '2', {".5", "2", "0"}},
      {19, '2', {".5", "2", "-1"}},
      {19, '3', {"0"}},
      {19, '3', {"5", "0"}},
      {19, '3', {"5", "10", "0"}},
      {20, '2', {"0"}},
      {20, '2', {"5", "-1"}},
      {20, '2', {"5", "4", "1"}},  // first area value not below 1
      {21, '2', {"0"}},
      {21, '2', {"-3"}},
      {21, '2', {"10", "1", ".5", "0", "0"}},  // count not above 0
      {22, '2', {"0"}},
      {22, '2', {"5", "0"}},
      {22, '2', {"5", "12", "-4"}},
  };
  return kCases;
}

TEST(SectionMenus, RejectedValuesShowTheMenuAgainWithoutAMessage) {
  for (const RejectedCase& c : rejectedCases()) {
    SCOPED_TRACE(testing::Message() << c.code << " key " << c.key << " last " << c.typed.back());
    SectionRun r(c.code);
    r.key(std::string(1, c.key)).lines(c.typed);
    // The rejection does not end the section: it goes back to the menu and the input runs out
    // there, at the wait for an option.
    EXPECT_EQ(r.run(), Ending::InputEnded);
    // The lines since the last clear are the menu and nothing else, so neither the dialogue's
    // prompts nor a notice may remain around it.
    EXPECT_EQ(r.printedLines(), menuLines(c.code));
    // Shows that the dialogue did not stop with part of the typed input still waiting.
    EXPECT_EQ(r.s.console.keysLeft(), 0u);
    // The transcript also keeps what was cleared from the screen, so a result or an error that was
    // shown briefly before the menu came back is caught by these two searches.
    EXPECT_EQ(r.transcript().find("solución"), std::string::npos);
    EXPECT_EQ(r.transcript().find("ERROR"), std::string::npos);
  }
}

// Values at the edge of their checks are accepted.
TEST(SectionMenus, ValuesAtTheEdgeOfTheirChecksPass) {
  // A typed as 0.999 passes.
  SectionRun binomial(1);
  // The counterpart of the rejected A = 1: the closest typed value below it in these tests, with n
  // = 10 and r = 3.
  binomial.key("2").lines({"0.999", "10", "3"});
  binomial.run();
  // Only the start of the row is compared. Reaching the solution line proves that the values were
  // accepted; the value of p is not the subject here.
  EXPECT_EQ(binomial.rows()[10].rfind("La solución es p = ", 0), 0u);
  // The whole population sampled is accepted.
  SectionRun hypergeometric(3);
  // The order is A, n, N, K, so n = N = 10. The rejected cases hold the other side of this edge, n
  // = 10 with N = 9.
  hypergeometric.key("5").lines({"0.5", "10", "10", "4"});
  hypergeometric.run();
  EXPECT_EQ(hypergeometric.rows()[7], "La solución es");
}

// After a result the key wait, then the section's own menu again, from which C leaves.
struct AfterResultCase {
  int code;
  char key;
  std::vector<std::string> typed;
  // Must hold exactly two keys: with one, the run would end at the menu for lack of input instead
  // of leaving it.
  std::string keysAfter;  // the key for the wait, then the one that leaves
};

TEST(SectionMenus, AnyKeyAfterAResultBringsTheMenuBackAndALeavingKeyLeaves) {
  // The first key is varied to show that the wait takes any of them, Enter included. In "CC" the
  // first C only ends the wait and does not cancel; the second one leaves. "C1" leaves with option
  // 1 instead of the cancel key. The two Gumbel rows type A = .5, x = 1, Θ = 1, so they also show
  // that an error line is followed by the same wait as a result.
  const AfterResultCase cases[] = {
      {1, '4', {"0.1", "10", "0.1"}, "CC"},
      {3, '5', {"0.5", "10", "100", "20"}, "\rc"},
      {5, '3', {"0.9", "4"}, "C1"},
      {17, '2', {".95", "3.841"}, "xc"},
      // x = Θ: the error line, then the key.
      {11, '3', {".5", "1", "1"}, "kc"},
      {12, '3', {".5", "1", "1"}, "kc"},
  };
  for (const AfterResultCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " key " << c.key);
    SectionRun r(c.code);
    // The calls queue the input in reading order: the option, the values of the dialogue, then the
    // two closing keys.
    r.key(std::string(1, c.key)).lines(c.typed).key(c.keysAfter);
    EXPECT_EQ(r.run(), Ending::MenuStarted);
    // Both closing keys must have been read. Had the wait been skipped, the first one would have
    // reached the menu and could have left the second unread.
    EXPECT_EQ(r.s.console.keysLeft(), 0u);
    // The last clear was made by the returning menu, so the result is gone and just the menu's own
    // lines remain.
    EXPECT_EQ(r.printedLines(), menuLines(c.code));
    // The same record as when the section is left at once: the calculation in between changes
    // nothing in what is handed over.
    EXPECT_EQ(r.s.handoffFile(), recordFor(c.code));
  }
}

}  // namespace
}  // namespace invkav_test
