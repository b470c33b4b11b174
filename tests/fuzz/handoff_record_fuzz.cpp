// Properties of the hand-off record reader and writer on arbitrary file contents.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "dialogue/free_format.h"
#include "dialogue/handoff_record.h"

namespace {

using fuzz::check;

// Feeds arbitrary bytes to parseHandoffRecord, then sends the result through formatHandoffRecord
// and back, checking each stage. The checks on the parsed record come first, because the later
// ones build on a finite code and an option without line ends. Two round trips follow: the first
// may change the text of a power of ten, the second may change nothing. A failed check aborts the
// process, so later checks can rely on earlier ones.
bool sameRecord(const dialogue::HandoffRecord& a, const dialogue::HandoffRecord& b) {
  return (a.code == b.code || (std::isnan(a.code) && std::isnan(b.code))) && a.option == b.option;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input has no closing zero byte and may hold zeros inside, so its length travels with it.
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  const dialogue::HandoffRecord record = dialogue::parseHandoffRecord(contents);

  check(std::isfinite(record.code), "the code read is finite");
  check(record.option.find_first_of(",\r\n") == std::string::npos, "the option holds no comma or line end");
  check(record.option.empty() || (record.option[0] != ' ' && record.option[0] != '\t'),
        "the option starts after the blanks");

  // Only the first line counts.
  const std::string_view firstLine = contents.substr(0, contents.find_first_of("\r\n"));
  check(sameRecord(dialogue::parseHandoffRecord(firstLine), record), "the first line alone gives the same record");
  // The added line holds a code and an option of its own, which would show up if an empty first
  // line were skipped.
  const std::string withMore = std::string(firstLine) + "\r\n 9            1\r\n";
  check(sameRecord(dialogue::parseHandoffRecord(withMore), record), "later lines are ignored");

  // Writing the record and reading it back.
  const std::string written = dialogue::formatHandoffRecord(record.code, record.option);
  // The least size is 14 columns for the code plus CR LF, with an empty option. It also keeps the
  // subtraction of 2 from wrapping around.
  check(written.size() >= 16 && written.compare(written.size() - 2, 2, "\r\n") == 0, "a record ends with CR LF");
  check(written.find_first_of("\r\n") == written.size() - 2, "a record is one line");
  const std::string field = dialogue::freeFormat(record.code);
  check(written.compare(0, field.size(), field) == 0, "a record starts with the code in free format");
  const std::size_t optionColumn = field.size() < 14 ? 14 : field.size();
  // The column cannot lie past the end, which would make compare throw: the size check covers 14,
  // and the prefix check covers a longer field.
  check(written.compare(optionColumn, record.option.size(), record.option) == 0,
        "the option starts at column 14 or right after a longer code field");

  const dialogue::HandoffRecord back = dialogue::parseHandoffRecord(written);
  check(back.option == record.option, "the option reads back unchanged");
  // Seven digits are denser just below a power of ten than above it, so there the float
  // read back may print as the next lower text; a record written once more is stable.
  const std::string rewritten = dialogue::formatHandoffRecord(back.code, back.option);
  check(rewritten == written || fuzz::isPowerOfTenText(field),
        "a written record reads back to the same record unless its code is a power of ten");
  const dialogue::HandoffRecord backAgain = dialogue::parseHandoffRecord(rewritten);
  check(dialogue::formatHandoffRecord(backAgain.code, backAgain.option) == rewritten,
        "a record written from a record read back is stable");
  const double code = record.code;
  // Seven digits are coarsest just above a power of ten: steps of 1e-6 give an error up to 5e-7,
  // and rounding to float adds about 6e-8, which stays within 6e-7.
  check(std::fabs(static_cast<double>(back.code) - code) <= 6e-7 * std::fabs(code) + 1e-45,
        "the code keeps seven significant digits");
  // Floats hold whole numbers exactly up to 2^24 = 16777216, so 9999999 leaves no room for
  // rounding.
  if (code == std::trunc(code) && std::fabs(code) <= 9999999.0) {
    check(back.code == record.code, "a whole code of up to seven digits reads back exactly");
  }
  return 0;
}
