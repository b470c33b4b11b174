/*
 * Checks the text record that carries a numeric code and an option string, first as it is written
 * and then as it is read. Tables of cases feed formatHandoffRecord and parseHandoffRecord; the
 * reading tests share expectRead. The last test sends written records back through the reader,
 * which ties the two directions together.
 */
#include "dialogue/handoff_record.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

struct WriteCase {
  float code;
  std::string option;
  std::string expected;
};

// The number field starts with a minus or a blank and is filled to 14 characters, so the option
// starts at column 15. The option follows as it is, even when empty, and CR LF closes the record.
TEST(HandoffRecord, WritingIsByteExact) {
  const std::vector<WriteCase> cases = {
      {7.0f, "1", " 7            1\r\n"},
      {13.0f, "1", " 13           1\r\n"},
      {0.0f, "0", " 0            0\r\n"},  // the guard record
      {-3.0f, "1", "-3            1\r\n"},
      {2.5f, "1", " 2.5          1\r\n"},
      {6.5f, "0", " 6.5          0\r\n"},
      {0.05f, "1", " .05          1\r\n"},
      {1234567.0f, "1", " 1234567      1\r\n"},
      {15.0f, "", " 15           \r\n"},
      {9.0f, "abc", " 9            abc\r\n"},
      // a field that already reaches column 14 gets no padding
      {12345678.0f, "1", " 1.234568E+07 1\r\n"},
      {-FLT_MIN, "0", "-1.175494E-38 0\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dialogue::formatHandoffRecord(c.code, c.option), c.expected) << "code " << c.code;
  }
  // 14 characters of number field, 1 of option and 2 of line end make 17, whether the code has one
  // digit or two.
  EXPECT_EQ(dialogue::formatHandoffRecord(7.0f, "1").size(), 17u);
  EXPECT_EQ(dialogue::formatHandoffRecord(13.0f, "1").size(), 17u);
}

struct ReadCase {
  std::string contents;
  float code;
  std::string option;
};

// Codes are compared exactly, without a tolerance. The contents are cut to 60 characters in the
// message because some cases hold millions.
void expectRead(const std::vector<ReadCase>& cases) {
  for (const auto& c : cases) {
    const dialogue::HandoffRecord r = dialogue::parseHandoffRecord(c.contents);
    EXPECT_EQ(r.code, c.code) << "contents \"" << c.contents.substr(0, 60) << "\"";
    EXPECT_EQ(r.option, c.option) << "contents \"" << c.contents.substr(0, 60) << "\"";
  }
}

// Blanks, tabs or a comma end the code, and blanks around a comma belong to that one separator.
// The option ends only at a comma or the line end, so "abc def" stays whole and "1 " keeps its
// trailing blank.
TEST(HandoffRecord, ReadsTheFirstRecord) {
  expectRead({
      {" 7            1\r\n", 7.0f, "1"},
      {" 0            0\r\n", 0.0f, "0"},
      {"-3            1\r\n", -3.0f, "1"},
      {" 2.5          1\r\n", 2.5f, "1"},
      {" 6.5          1\r\n", 6.5f, "1"},
      {" -.25 0\r\n", -0.25f, "0"},
      // two records: the first counts; a record left by the menu, then the guard
      {" 5            1\r\n 9            1\r\n", 5.0f, "1"},
      {" 9            1\r\n 0            0\r\n", 9.0f, "1"},
      // a missing or empty file reads as nothing at all
      {"", 0.0f, ""},
      {"\r\n 7            1\r\n", 0.0f, ""},
      // records written without the zone padding
      {"7", 7.0f, ""},
      {"7\n", 7.0f, ""},
      {"7 1", 7.0f, "1"},
      {"\t7\t1", 7.0f, "1"},
      {"7,1", 7.0f, "1"},
      {"7 , 1", 7.0f, "1"},
      {"7,1,2", 7.0f, "1"},
      {"  7  abc def,x", 7.0f, "abc def"},
      {"7 1 ", 7.0f, "1 "},
  });
}

// A lone CR or LF ends the record: in "5\r9\r" the 9 is not taken as the option, and a leading
// line end leaves an empty record.
TEST(HandoffRecord, LinesEndAtCarriageReturnOrLineFeed) {
  expectRead({
      {"5\r9\r", 5.0f, ""},
      {"5 1\r9 2\r", 5.0f, "1"},
      {" 8            1\r", 8.0f, "1"},
      {"\r5\r", 0.0f, ""},
      {"\n7", 0.0f, ""},
      {"4 1\n9 2\n", 4.0f, "1"},
  });
}

// An exponent without digits is dropped, so "7e+" reads 7, while D works like E and "1D1" reads
// 10. A field with no numeric start gives 0, yet its option is still read.
TEST(HandoffRecord, CodeIsTheLongestNumericPrefixOfItsField) {
  expectRead({
      {"7abc 1", 7.0f, "1"},
      {"7e 1", 7.0f, "1"},
      {"7e+ 1", 7.0f, "1"},
      {"7e2 1", 700.0f, "1"},
      {"1D1 1", 10.0f, "1"},
      {".5 1", 0.5f, "1"},
      {"1.5.3 1", 1.5f, "1"},
      {"+7 1", 7.0f, "1"},
      {"abc 1", 0.0f, "1"},
      {"- 1", 0.0f, "1"},
      {". 1", 0.0f, "1"},
      {"--5 1", 0.0f, "1"},
      {"inf 1", 0.0f, "1"},
      {"nan 1", 0.0f, "1"},
      {"0x10 1", 0.0f, "1"},
      // beyond the float range reads 0, tiny values read as what they round to
      {"1e39 1", 0.0f, "1"},
      {"-1e39 1", 0.0f, "1"},
      {"3.4028235e38 1", FLT_MAX, "1"},
      {"1e-50 1", 0.0f, "1"},
  });
}

// The explicit lengths keep NUL bytes that would otherwise end the literal; the reader treats NUL
// as an ordinary character, not as a blank.
TEST(HandoffRecord, GarbageNeverBreaksTheReader) {
  const std::string manyNines(2'000'000, '9');
  const std::string manyZeros(2'000'000, '0');
  expectRead({
      {std::string("\x01\x02\xff\xfe", 4), 0.0f, ""},  // one field without a number
      {std::string("\x01\x02 \xff\xfe", 5), 0.0f, "\xff\xfe"},
      {std::string("\0 7", 3), 0.0f, "7"},
      {std::string("7\0 1", 4), 7.0f, "1"},
      {std::string("7 1\0\0", 5), 7.0f, std::string("1\0\0", 3)},
      {manyNines + " 1\r\n", 0.0f, "1"},                      // beyond the float range
      {"7" + std::string(2'000'000, 'x') + " 1", 7.0f, "1"},  // an overlong field
      {std::string(2'000'000, ' ') + "5 1", 5.0f, "1"},       // overlong blanks
      {"0." + manyZeros + "5e2000001 1", 5.0f, "1"},          // 2 million zeros after the point
      {"3" + std::string(2'000'000, '\n'), 3.0f, ""},
  });
  // Only the length of the option is compared, so a failure does not print two million characters.
  const dialogue::HandoffRecord longOption = dialogue::parseHandoffRecord("1 " + std::string(2'000'000, 'o'));
  EXPECT_EQ(longOption.code, 1.0f);
  EXPECT_EQ(longOption.option.size(), 2'000'000u);
}

// These codes need at most seven significant digits, so they must come back exactly. 12345678
// needs eight: it is written as 1.234568E+07 and returns as 12345680.
TEST(HandoffRecord, WrittenRecordsReadBack) {
  const std::vector<float> codes = {0,  1,  2,  3,  4,    5,    6,     7,     8,       9,       10,
                                    11, 12, 13, 14, 15,   16,   17,    18,    19,      20,      21,
                                    22, 23, 99, -3, 2.5f, 6.5f, 0.05f, -0.5f, 1234567, -1234567};
  for (const float code : codes) {
    for (const std::string option : {"1", "0"}) {
      const dialogue::HandoffRecord r = dialogue::parseHandoffRecord(dialogue::formatHandoffRecord(code, option));
      EXPECT_EQ(r.code, code);
      EXPECT_EQ(r.option, option);
    }
  }
  // the record holds seven significant digits of the code
  EXPECT_EQ(dialogue::parseHandoffRecord(dialogue::formatHandoffRecord(12345678.0f, "1")).code, 12345680.0f);
}

}  // namespace
