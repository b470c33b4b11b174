/*
 * Exercises line entry on the scripted console: keys are queued first, then a read consumes them,
 * echoes them on the screen and returns the text. Tables of key sequences cover editing and the
 * flag that tells a line was cut at column 80. Other tests cover what happens when the queue runs
 * dry, the hooks called before rows leave the screen, and the transcript. Queued keys show nothing
 * until a read takes them, so the order of typing and printing in a test is not the order on the
 * screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "terminal/end_of_input.h"
#include "terminal/scripted_console.h"

namespace platform {
namespace {

TEST(LineInput, EchoesAtTheCursorAndEndsTheLine) {
  ScriptedConsole console;
  console.print("Incremento h = ");
  console.typeLine("0.05");
  EXPECT_EQ(console.readLine(), "0.05");
  EXPECT_EQ(console.screen().rowText(1), "Incremento h = 0.05");
  EXPECT_EQ(console.screen().row(), 2);
  EXPECT_EQ(console.screen().col(), 1);
  EXPECT_EQ(console.transcript(), "Incremento h = 0.05\n");
}

struct EditCase {
  const char* name;
  std::vector<Key> keys;
  std::string expected;
};

class LineEditing : public ::testing::TestWithParam<EditCase> {};

// The returned text and the echoed row are compared with the same string, so an edit that changes
// the line but not the screen, or the reverse, fails.
TEST_P(LineEditing, EditKeysChangeTheLine) {
  ScriptedConsole console;
  for (const Key& key : GetParam().keys) console.press(key);
  console.press(KeyKind::Enter);
  EXPECT_EQ(console.readLine(), GetParam().expected);
  EXPECT_EQ(console.screen().rowText(1), GetParam().expected);
}

Key ch(char32_t c) { return Key::character(c); }
Key k(KeyKind kind) { return Key::of(kind); }

INSTANTIATE_TEST_SUITE_P(
    Table, LineEditing,
    ::testing::Values(EditCase{"backspace", {ch('1'), ch('2'), k(KeyKind::Backspace), ch('3')}, "13"},
                      EditCase{"backspace at start does nothing", {k(KeyKind::Backspace), ch('5')}, "5"},
                      EditCase{"left then insert", {ch('1'), ch('3'), k(KeyKind::Left), ch('2')}, "123"},
                      EditCase{"home and delete", {ch('x'), ch('4'), k(KeyKind::Home), k(KeyKind::Delete)}, "4"},
                      EditCase{"end after home", {ch('a'), k(KeyKind::Home), k(KeyKind::End), ch('b')}, "ab"},
                      EditCase{
                          "right stops at the end", {ch('a'), k(KeyKind::Right), k(KeyKind::Right), ch('b')}, "ab"},
                      EditCase{"delete at end does nothing", {ch('a'), k(KeyKind::Delete)}, "a"},
                      EditCase{"escape empties", {ch('9'), ch('9'), k(KeyKind::Escape), ch('1')}, "1"},
                      EditCase{"arrows up and down are ignored", {ch('1'), k(KeyKind::Up), k(KeyKind::Down)}, "1"},
                      EditCase{"accented letters", {ch(U'ñ'), ch(U'µ')}, "ñµ"}),
    [](const ::testing::TestParamInfo<EditCase>& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

// Row 1 must be redrawn with blanks over the removed digits; otherwise it would still read "12345"
// although the line returned is "12".
TEST(LineInput, ShortenedLineLeavesNoStaleCharacters) {
  ScriptedConsole console;
  console.type("12345");
  for (int i = 0; i < 3; ++i) console.press(KeyKind::Backspace);
  console.press(KeyKind::Enter);
  EXPECT_EQ(console.readLine(), "12");
  EXPECT_EQ(console.screen().rowText(1), "12");
}

// The 70 dashes leave columns 71 to 80 free, so ten of the twenty sevens are kept and the rest
// dropped. The input does not wrap: row 2 stays empty, and the cut flag is the caller's sign that
// the text is incomplete.
TEST(LineInput, CannotGrowPastTheLastColumnAndSaysTheLineWasCut) {
  ScriptedConsole console;
  console.print(std::string(70, '-'));
  console.typeLine(std::string(20, '7'));
  const TypedLine line = console.readTypedLine();
  EXPECT_EQ(line.text, std::string(10, '7'));  // columns 71 to 80
  EXPECT_TRUE(line.cut);
  EXPECT_EQ(console.screen().rowText(1), std::string(70, '-') + std::string(10, '7'));
  EXPECT_EQ(console.screen().rowText(2), "");
}

struct CutCase {
  const char* name;
  std::vector<Key> keys;
  bool cut;
};

// Ten free columns (71 to 80) after the prompt.
std::vector<Key> digits(int count) { return std::vector<Key>(static_cast<std::size_t>(count), Key::character(U'0')); }

// The left operand is taken by value, so the keys are appended to a copy and the table's sequences
// can be chained in one expression.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class CutLines : public ::testing::TestWithParam<CutCase> {};

// The flag remembers a dropped key even when later editing makes room again, because the text
// still lacks what was typed. Only emptying the line resets it.
TEST_P(CutLines, ALineIsCutOnlyWhenAKeyWasDroppedSinceItWasLastEmpty) {
  ScriptedConsole console;
  console.print(std::string(70, '-'));
  for (const Key& key : GetParam().keys) console.press(key);
  console.press(KeyKind::Enter);
  EXPECT_EQ(console.readTypedLine().cut, GetParam().cut);
}

// Eleven digits on ten columns drop one. A single backspace leaves nine and the line still counts
// as cut; ten backspaces, or Escape, empty it, and the digits typed afterwards make a new, whole
// line.
INSTANTIATE_TEST_SUITE_P(
    Table, CutLines,
    ::testing::Values(CutCase{"exactly_full", digits(10), false}, CutCase{"one_too_many", digits(11), true},
                      CutCase{"dropped_then_edited", digits(11) + std::vector<Key>{Key::of(KeyKind::Backspace)}, true},
                      CutCase{"emptied_with_escape",
                              digits(11) + std::vector<Key>{Key::of(KeyKind::Escape)} + digits(3), false},
                      CutCase{"emptied_with_backspaces",
                              digits(11) + std::vector<Key>(10, Key::of(KeyKind::Backspace)) + digits(2), false}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// Input that ends without Enter still delivers the characters already typed; the end is reported
// by the next read, which has nothing to return.
TEST(LineInput, EndOfInputInsideALineGivesThatLine) {
  ScriptedConsole console;
  console.type("42");
  EXPECT_EQ(console.readLine(), "42");
  EXPECT_THROW(console.readLine(), EndOfInput);
}

TEST(LineInput, EndOfInputBeforeALineThrows) {
  ScriptedConsole console;
  EXPECT_THROW(console.readLine(), EndOfInput);
  EXPECT_THROW(console.readKey(), EndOfInput);
}

// Eighty characters fill row 1 and leave the cursor waiting to wrap. The line must begin on row 2,
// where the echo of "5" is then found.
TEST(LineInput, StartsOnANewLineWhenTheCursorWaitsToWrap) {
  ScriptedConsole console;
  console.print(std::string(80, '='));
  console.typeLine("5");
  EXPECT_EQ(console.readLine(), "5");
  EXPECT_EQ(console.screen().rowText(2), "5");
}

// A console that keeps the rows as the device hooks see them leave the screen.
class RowWatchingConsole : public ScriptedConsole {
 public:
  // Rows that scrolled off the top, oldest first.
  std::vector<std::string> scrolledOff;
  // One entry per clear, each holding the full set of screen rows as they stood before it.
  std::vector<std::vector<std::string>> cleared;

 protected:
  // The hook runs before the rows move, so the row about to be lost is still row 1.
  void beforeScroll() override { scrolledOff.push_back(screen().rowText(1)); }
  void beforeClear() override { cleared.push_back(screenRows()); }
};

TEST(ConsoleRows, EveryRowThatScrollsOffIsSeenOnceAsItStood) {
  RowWatchingConsole console;
  // Each of the 24 rows ends with a newline, which leaves the cursor on row 25 with nothing
  // scrolled yet.
  for (int i = 1; i <= 24; ++i) {
    console.print("fila " + std::to_string(i));
    console.newline();
  }
  console.print("fila 25");
  console.locate(1, 40);  // row 1 is changed before it leaves
  console.print("x");
  // Back to the column just after "fila 25", so that the newline is given on the last row and
  // scrolls.
  console.locate(25, 8);
  console.newline();                    // row 1 leaves
  console.print("fila 26\nfila 27\n");  // rows 2 and 3 leave
  console.print(std::string(80, '='));  // fills row 25: the wrap waits for the next character
  console.print("!");                   // row 4 leaves
  // Queued before the prompt is printed, yet echoed after it, since the echo happens in readLine.
  console.typeLine("escrito");
  console.print("> ");
  EXPECT_EQ(console.readLine(), "escrito");  // Enter on the last row: row 5 leaves
  // "fila 1" takes 6 columns and 33 blanks reach column 39, which puts the x in column 40.
  const std::string first = "fila 1" + std::string(33, ' ') + "x";
  EXPECT_EQ(console.scrolledOff, (std::vector<std::string>{first, "fila 2", "fila 3", "fila 4", "fila 5"}));
  EXPECT_EQ(console.screen().rowText(23), std::string(80, '='));
  EXPECT_EQ(console.screen().rowText(24), "!> escrito");
  EXPECT_TRUE(console.cleared.empty());
}

TEST(ConsoleRows, AClearShowsTheScreenAsItStoodFirst) {
  RowWatchingConsole console;
  console.locate(3, 10);
  console.print("A");
  console.locate(3, 20);
  console.print("z");
  console.clear();
  ASSERT_EQ(console.cleared.size(), 1u);
  // Index 2 is row 3: nine blanks before column 10, then nine more for columns 11 to 19.
  EXPECT_EQ(console.cleared[0][2], std::string(9, ' ') + "A" + std::string(9, ' ') + "z");
  EXPECT_TRUE(console.scrolledOff.empty());
}

// A clear appears in the transcript as a form feed and does not erase what came before, while
// linesSinceClear starts again after it.
TEST(ScriptedConsole, TranscriptMarksClearsAndSplitsLines) {
  ScriptedConsole console;
  console.print("antes");
  console.clear();
  console.print("uno");
  console.newline();
  console.print("dos");
  EXPECT_EQ(console.transcript(), "antes\funo\ndos");
  EXPECT_EQ(console.linesSinceClear(), (std::vector<std::string>{"uno", "dos"}));
}

}  // namespace
}  // namespace platform
