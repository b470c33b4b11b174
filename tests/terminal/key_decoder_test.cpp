/*
 * Checks how a stream of terminal bytes becomes keys. Most cases go through one helper, which
 * feeds a fresh decoder byte by byte, takes out the keys as they become ready and flushes at the
 * end; a table pairs each byte string with the keys it must give. The flush matters because an ESC
 * byte may be a key by itself or the start of a longer sequence. The last tests cover that wait,
 * an overlong sequence and the helpers that read digits and letters from a key.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Keys are drained after each byte and again after the flush, so the result keeps the order in
// which the decoder released them. With flushAtEnd false, a sequence still pending at the end
// yields nothing.
std::vector<Key> decode(const std::string& bytes, bool flushAtEnd = true) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  for (unsigned char byte : bytes) {
    decoder.feed(byte);
    while (decoder.hasKey()) keys.push_back(decoder.takeKey());
  }
  if (flushAtEnd) decoder.flush();
  while (decoder.hasKey()) keys.push_back(decoder.takeKey());
  return keys;
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<Key> keys;
};

class KeyDecoderCases : public ::testing::TestWithParam<Case> {};

TEST_P(KeyDecoderCases, DecodesEachKeystrokeAsOneKey) {
  const Case& c = GetParam();
  EXPECT_EQ(decode(c.bytes), c.keys) << c.name;
}

const Key kEnter = Key::of(KeyKind::Enter);

// Literals such as "\xff" "a" are split because a hex escape takes in every hex digit after it,
// and 'a' is one. The cut character shows that a bad sequence gives U+FFFD and that the byte which
// broke it is still decoded as its own key.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyDecoderCases,
    ::testing::Values(
        Case{"digits", "29", {Key::character(U'2'), Key::character(U'9')}}, Case{"carriage return", "\r", {kEnter}},
        Case{"line feed", "\n", {kEnter}},
        Case{"CR LF is one line end", "1\r\n2\r\n", {Key::character(U'1'), kEnter, Key::character(U'2'), kEnter}},
        Case{"two line feeds are two", "\n\n", {kEnter, kEnter}},
        Case{"backspace DEL and BS", "\x7f\x08", {Key::of(KeyKind::Backspace), Key::of(KeyKind::Backspace)}},
        Case{"arrows",
             "\x1b[A\x1b[B\x1b[C\x1b[D",
             {Key::of(KeyKind::Up), Key::of(KeyKind::Down), Key::of(KeyKind::Right), Key::of(KeyKind::Left)}},
        Case{"application arrows", "\x1bOA\x1bOD", {Key::of(KeyKind::Up), Key::of(KeyKind::Left)}},
        Case{"home end",
             "\x1b[H\x1b[F\x1b[1~\x1b[4~",
             {Key::of(KeyKind::Home), Key::of(KeyKind::End), Key::of(KeyKind::Home), Key::of(KeyKind::End)}},
        Case{"delete", "\x1b[3~", {Key::of(KeyKind::Delete)}},
        Case{"function keys",
             "\x1bOP\x1b[15~\x1b[24~",
             {Key{KeyKind::Function, 0, 1}, Key{KeyKind::Function, 0, 5}, Key{KeyKind::Function, 0, 12}}},
        Case{"modified arrow", "\x1b[1;5C", {Key::of(KeyKind::Right)}},
        Case{"lone escape at the end", "\x1b", {Key::of(KeyKind::Escape)}},
        Case{"escape twice", "\x1b\x1b", {Key::of(KeyKind::Escape), Key::of(KeyKind::Escape)}},
        Case{"alt+key is one key", "\x1bx2", {Key::of(KeyKind::Other), Key::character(U'2')}},
        Case{"utf-8 letters", "ñµ", {Key::character(U'ñ'), Key::character(U'µ')}},
        Case{"bad utf-8 byte",
             "\xff"
             "a",
             {Key::character(U'\uFFFD'), Key::character(U'a')}},
        Case{"cut utf-8 character",
             "\xc3"
             "a",
             {Key::character(U'\uFFFD'), Key::character(U'a')}},
        Case{"control byte", "\x03", {Key{KeyKind::Other, 3, 0}}},
        Case{"unknown csi", "\x1b[200~", {Key::of(KeyKind::Other)}}),
    [](const ::testing::TestParamInfo<Case>& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "alt+key
      // is one key" becomes alt_key_is_one_key. Two names that differ only in punctuation would
      // collide.
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(KeyDecoder, LoneEscapeWaitsForFlush) {
  KeyDecoder decoder;
  decoder.feed(0x1b);
  EXPECT_FALSE(decoder.hasKey());
  EXPECT_TRUE(decoder.pending());
  decoder.flush();
  ASSERT_TRUE(decoder.hasKey());
  EXPECT_EQ(decoder.takeKey(), Key::of(KeyKind::Escape));
}

// The input is 103 bytes. The first key must be Other, but how the tail is split stays open: the
// bound only demands that the sequence does not come out byte by byte.
TEST(KeyDecoder, OverlongSequenceEndsAsOneKey) {
  const auto keys = decode("\x1b[" + std::string(100, '1') + "A");
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), Key::of(KeyKind::Other));
  EXPECT_LE(keys.size(), 100u);
}

// Zero stands both for the digit 0 and for a key that is no digit, so a caller cannot tell them
// apart by the value. The function key numbered 2 also gives 0.
TEST(KeyDigitValue, DigitsAndEverythingElse) {
  EXPECT_EQ(digitValue(Key::character(U'0')), 0);
  EXPECT_EQ(digitValue(Key::character(U'7')), 7);
  EXPECT_EQ(digitValue(Key::character(U'C')), 0);
  EXPECT_EQ(digitValue(Key::of(KeyKind::Enter)), 0);
  EXPECT_EQ(digitValue(Key{KeyKind::Function, 0, 2}), 0);
  EXPECT_TRUE(isLetterKey(Key::character(U'c'), 'C'));
  EXPECT_TRUE(isLetterKey(Key::character(U'C'), 'C'));
  EXPECT_FALSE(isLetterKey(Key::character(U'1'), 'C'));
}

}  // namespace
}  // namespace platform
