/*
 * Turns the hand-off record into text and back. The reader accepts loose spacing and a comma,
 * while the writer pads the code to a fixed column; what formatHandoffRecord writes is split again
 * at the blanks between code and option.
 */
#include "dialogue/handoff_record.h"

#include "dialogue/free_format.h"
#include "dialogue/numeric_prefix.h"

namespace dialogue {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

constexpr std::size_t kOptionColumn = 14;

}  // namespace

HandoffRecord parseHandoffRecord(std::string_view fileContents) {
  std::string_view line = fileContents;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (isLineEnd(line[i])) {
      line = line.substr(0, i);
      break;
    }
  }

  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < line.size() && isBlank(line[i])) ++i;
  };

  HandoffRecord record;
  skipBlanks();
  const std::size_t fieldStart = i;
  while (i < line.size() && !isBlank(line[i]) && line[i] != ',') ++i;
  const NumericPrefix number = readNumericPrefix(line.substr(fieldStart, i - fieldStart));
  if (number.length > 0 && !number.outOfRange) record.code = number.value;

  skipBlanks();
  if (i < line.size() && line[i] == ',') {
    ++i;
    skipBlanks();
  }
  const std::size_t optionStart = i;
  while (i < line.size() && line[i] != ',') ++i;
  // Blanks after the option stay in it: "7,1 " gives "1 ".
  record.option = std::string(line.substr(optionStart, i - optionStart));
  return record;
}

std::string formatHandoffRecord(float code, std::string_view option) {
  std::string record = freeFormat(code);
  // Code 12345678 gives " 1.234568E+07 ", already 14 characters, so nothing is added and its
  // trailing blank keeps the option apart.
  if (record.size() < kOptionColumn) record.append(kOptionColumn - record.size(), ' ');
  record += option;
  record += "\r\n";
  return record;
}

}  // namespace dialogue
