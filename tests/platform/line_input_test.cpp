/*
 * Plays scripted keystrokes into a console and compares the line that readLine returns with the
 * text left on the screen and in the transcript. Keys have to be queued before the read: a read
 * that finds none left throws EndOfInput instead of waiting. Screen rows and columns count from 1,
 * and a line's width is limited by where the cursor stands when the read begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/end_of_input.h"
#include "platform/scripted_console.h"

namespace platform {
namespace {

TEST(LineInput, EchoesAtTheCursorAndEndsTheLine) {
  ScriptedConsole console;
  console.print("Incremento h = ");
  console.typeLine("0.05");
  EXPECT_EQ(console.readLine(), "0.05");
  // The row holds prompt and answer together, while the returned line above holds the answer
  // alone.
  EXPECT_EQ(console.screen().rowText(1), "Incremento h = 0.05");
  EXPECT_EQ(console.screen().row(), 2);
  EXPECT_EQ(console.screen().col(), 1);
  EXPECT_EQ(console.transcript(), "Incremento h = 0.05\n");
}

// The keys leave out the closing Enter, which the test presses itself. One expected text serves
// for both the result and screen row 1, which works because no prompt is printed first.
struct EditCase {
  const char* name;
  std::vector<Key> keys;
  std::string expected;
};

class LineEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(LineEditing, EditKeysChangeTheLine) {
  ScriptedConsole console;
  for (const Key& key : GetParam().keys) console.press(key);
  console.press(KeyKind::Enter);
  EXPECT_EQ(console.readLine(), GetParam().expected);
  EXPECT_EQ(console.screen().rowText(1), GetParam().expected);
}

Key ch(char32_t c) { return Key::character(c); }
Key k(KeyKind kind) { return Key::of(kind); }

// In "left then insert", 1 3 Left puts the cursor on the 3, and the 2 pushes it right to give 123;
// overwriting would give 12.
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
      // GoogleTest takes no spaces in a parameter name, so "left then insert" becomes
      // left_then_insert. Names must still differ after this replacement.
      std::string name = info.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(LineInput, ShortenedLineLeavesNoStaleCharacters) {
  ScriptedConsole console;
  console.type("12345");
  // Three of five digits go, so 3, 4 and 5 must also be wiped from the row.
  for (int i = 0; i < 3; ++i) console.press(KeyKind::Backspace);
  console.press(KeyKind::Enter);
  EXPECT_EQ(console.readLine(), "12");
  EXPECT_EQ(console.screen().rowText(1), "12");
}

TEST(LineInput, CannotGrowPastTheLastColumn) {
  ScriptedConsole console;
  console.print(std::string(70, '-'));
  console.typeLine(std::string(20, '7'));
  const std::string line = console.readLine();
  EXPECT_EQ(line, std::string(10, '7'));  // columns 71 to 80
  EXPECT_EQ(console.screen().rowText(1), std::string(70, '-') + std::string(10, '7'));
  EXPECT_EQ(console.screen().rowText(2), "");
}

TEST(LineInput, EndOfInputInsideALineGivesThatLine) {
  // No Enter is queued: the first read returns what was typed, and the second finds nothing.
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

TEST(LineInput, StartsOnANewLineWhenTheCursorWaitsToWrap) {
  ScriptedConsole console;
  // Eighty characters fill the row, leaving no column for input on it.
  console.print(std::string(80, '='));
  console.typeLine("5");
  EXPECT_EQ(console.readLine(), "5");
  EXPECT_EQ(console.screen().rowText(2), "5");
}

TEST(ScriptedConsole, TranscriptMarksClearsAndSplitsLines) {
  ScriptedConsole console;
  console.print("antes");
  console.clear();
  console.print("uno");
  console.newline();
  console.print("dos");
  // The form feed stands for the clear; linesSinceClear starts after it and includes the
  // unfinished last line.
  EXPECT_EQ(console.transcript(), "antes\funo\ndos");
  EXPECT_EQ(console.linesSinceClear(), (std::vector<std::string>{"uno", "dos"}));
}

}  // namespace
}  // namespace platform
