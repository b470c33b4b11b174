/*
 * Exercises the menu, the number prompt, the key wait and the print helpers against a scripted
 * console. Each interactive test queues its keys or typed lines first and then makes the call,
 * because input that runs out ends the call with an exception. The results are then read from the
 * returned value, the screen, the transcript or the keys left over. The menu tests go through a
 * scripted session, which also reports how the run ended and what handoff file was written.
 */
#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include "support/scripted_session.h"

namespace dialogue {
namespace {

using testing_support::Ending;
using testing_support::ScriptedSession;

// Shared by the layout test and the menu tests; its four options match the 4 passed to optionMenu.
const std::vector<std::string> kMenu =
    standardMenuLines("          DISTRIBUCION BINOMIAL", {"    1 - Tabla de funciones P(r), F(r), G(r), H(r) y J(r)",
                                                          "    2 - Dada A = Fb(r/n,p), calcular p dados A, r y n",
                                                          "    3 - Dada A = Fb(r/n,p), calcular n dados A, r y p",
                                                          "    4 - Dada A = Fb(r/n,p), calcular r dados A, n y p"});

// An empty line stands before each text, so the seven texts fill 14 rows and the last one lands on
// row 14.
TEST(StandardMenuLines, LayoutWithEmptyLinesBetweenOptions) {
  const std::vector<std::string> expected = {"", "          DISTRIBUCION BINOMIAL",
                                             "", "            DIGITA LA OPCION",
                                             "", "    1 - Tabla de funciones P(r), F(r), G(r), H(r) y J(r)",
                                             "", "    2 - Dada A = Fb(r/n,p), calcular p dados A, r y n",
                                             "", "    3 - Dada A = Fb(r/n,p), calcular n dados A, r y p",
                                             "", "    4 - Dada A = Fb(r/n,p), calcular r dados A, n y p",
                                             "", "    C - Cancelar"};
  EXPECT_EQ(kMenu, expected);
}

struct KeyCase {
  platform::Key key;
  int option;  // 0: the program leaves with option "1"
};

class OptionMenuKeys : public ::testing::TestWithParam<KeyCase> {};

// The key '2' gives 1 and chooses option 2, and '4' gives 3 and chooses option 4. With four
// options '5' gives 4, which is past the last one, and falls back to option 2.
TEST_P(OptionMenuKeys, KeyValueMinusOneChoosesOrLeaves) {
  ScriptedSession s;
  s.session.code = 1;
  s.console.press(GetParam().key);
  // Stays 0 when the run ends inside optionMenu, as the assignment is then never reached.
  int chosen = 0;
  const Ending ending = s.run([&](Session& session) { chosen = optionMenu(session, kMenu, 4); });
  if (GetParam().option == 0) {
    EXPECT_EQ(ending, Ending::MenuStarted);
    // The whole file is compared, so its blanks and the CR LF at the end matter.
    EXPECT_EQ(s.handoffFile(), std::string(" 1            1\r\n"));
  } else {
    EXPECT_EQ(ending, Ending::Returned);
    EXPECT_EQ(chosen, GetParam().option);
    // Choosing an option stays in the program and must not leave a handoff file behind.
    EXPECT_FALSE(s.handoffFile().has_value());
  }
}

using platform::Key;
using platform::KeyKind;

// The Function key holding a 2 leaves the program, so it must not be taken for the character '2'.
INSTANTIATE_TEST_SUITE_P(Table, OptionMenuKeys,
                         ::testing::Values(KeyCase{Key::character(U'2'), 2}, KeyCase{Key::character(U'3'), 3},
                                           KeyCase{Key::character(U'4'), 4},
                                           // fewer options than the key: option 2
                                           KeyCase{Key::character(U'5'), 2}, KeyCase{Key::character(U'9'), 2},
                                           // keys whose value minus 1 is 0 or less leave
                                           KeyCase{Key::character(U'1'), 0}, KeyCase{Key::character(U'0'), 0},
                                           KeyCase{Key::character(U'C'), 0}, KeyCase{Key::character(U'c'), 0},
                                           KeyCase{Key::of(KeyKind::Enter), 0}, KeyCase{Key::character(U' '), 0},
                                           KeyCase{Key::character(U'x'), 0}, KeyCase{Key::of(KeyKind::Escape), 0},
                                           KeyCase{Key{KeyKind::Function, 0, 2}, 0}, KeyCase{Key::of(KeyKind::Up), 0}));

// Rows count from 1, and the first line of the menu is empty, so the title is on row 2.
TEST(OptionMenu, ClearsAndPrintsTheLines) {
  ScriptedSession s;
  s.console.print("basura anterior");
  s.console.press(Key::character(U'2'));
  s.run([&](Session& session) { optionMenu(session, kMenu, 4); });
  EXPECT_EQ(s.console.screen().rowText(1), "");
  EXPECT_EQ(s.console.screen().rowText(2), "          DISTRIBUCION BINOMIAL");
  EXPECT_EQ(s.console.screen().rowText(4), "            DIGITA LA OPCION");
  EXPECT_EQ(s.console.screen().rowText(14), "    C - Cancelar");
  // The form feed marks the clearing of the screen; it must follow the old text directly, before
  // any menu line is printed.
  EXPECT_EQ(s.console.transcript().find("basura anterior\f"), 0u);
}

TEST(PromptNumber, ReadsTheTypedValue) {
  platform::ScriptedConsole console;
  console.typeLine("0.999");
  EXPECT_EQ(promptNumber(console, "Probabilidad acumulada izquierda A = Fb(r/n,p) = "), 0.999f);
  EXPECT_EQ(console.screen().rowText(1), "Probabilidad acumulada izquierda A = Fb(r/n,p) = 0.999");
  EXPECT_EQ(console.screen().row(), 2);
}

// Enter alone is accepted as 0 without a new prompt, so a caller cannot tell it from a typed 0.
TEST(PromptNumber, EmptyLineGivesZero) {
  platform::ScriptedConsole console;
  console.typeLine("");
  EXPECT_EQ(promptNumber(console, "A = "), 0.0f);
}

// A blank between digits is refused just like letters. The last, empty string is the line the
// cursor reaches after the accepted entry.
TEST(PromptNumber, RefusedEntryRedoesTheSamePrompt) {
  platform::ScriptedConsole console;
  console.typeLine("abc");
  console.typeLine("1 2");
  console.typeLine("-2.5");
  EXPECT_EQ(promptNumber(console, "n = "), -2.5f);
  EXPECT_EQ(console.linesSinceClear(),
            (std::vector<std::string>{"n = abc", "Redo from start", "n = 1 2", "Redo from start", "n = -2.5", ""}));
}

// 150 zeros and a 3 do not fit after the prompt: the line shown is not the number typed, so
// it is refused instead of read as 0.
TEST(PromptNumber, ALineCutAtTheLastColumnIsRefused) {
  // The second line typed is the answer that ends the repeated prompt.
  platform::ScriptedConsole console;
  console.typeLine(std::string(150, '0') + "3");
  console.typeLine("3");
  const std::string prompt = "Número dado de éxitos r = ";
  EXPECT_EQ(promptNumber(console, prompt), 3.0f);
  const std::vector<std::string> lines = console.linesSinceClear();
  ASSERT_EQ(lines.size(), 4u);
  // The prompt takes 26 columns of the 80, leaving room for 54 zeros. Its size in bytes is larger,
  // since the accented letters take two bytes each in UTF-8, so prompt.size() would give a wrong
  // count here.
  EXPECT_EQ(lines[0], prompt + std::string(80 - 26, '0'));
  EXPECT_EQ(lines[1], "Redo from start");
  EXPECT_EQ(lines[2], prompt + "3");
}

// The refused "xyz" leads to a second read with nothing left to give; the exception must get out
// of the retry loop, or the prompt would repeat forever.
TEST(PromptNumber, EndOfInputIsNotSwallowed) {
  platform::ScriptedConsole console;
  console.typeLine("xyz");
  EXPECT_THROW(promptNumber(console, "A = "), platform::EndOfInput);
}

// Two keys are queued so that the one left over shows that only a single key was taken.
TEST(WaitKey, ReadsOneKeyOfAnyKind) {
  platform::ScriptedConsole console;
  console.press(Key::character(U'C'));
  console.press(Key::character(U'2'));
  waitKey(console);
  EXPECT_EQ(console.keysLeft(), 1u);
}

// The blanks around 3 and 10 come from the free format, not from the texts. Text and numbers stay
// on the same line, and the picture ends it, which puts the cursor on row 2.
TEST(PrintHelpers, NumbersInFreeFormatAndPictures) {
  platform::ScriptedConsole console;
  printText(console, "es decir Fb(");
  printNumber(console, 3);
  printText(console, "/");
  printNumber(console, 10);
  printText(console, ") = ");
  printPicture(console, "#.#####", 0.5);
  EXPECT_EQ(console.screen().rowText(1), "es decir Fb( 3 / 10 ) = 0.50000");
  EXPECT_EQ(console.screen().row(), 2);
}

}  // namespace
}  // namespace dialogue
