#pragma once

#include <string>
#include <string_view>

namespace dialogue {

// One record of the hand-off file TRANS: the distribution code and the return option.
struct HandoffRecord {
  float code = 0;
  std::string option;
};

// Reads the first record of the file's contents. Only the first line counts (it ends at a
// LF or a CR). Leading blanks (spaces or tabs) are skipped; the code field runs up to the
// next blank, comma or the end of the line and is read by its longest numeric prefix, so
// "7abc" is 7, a field without a number is 0 and a number beyond the float range is 0.
// Then blanks are skipped, and one comma that separates the code from the option is
// skipped with the blanks around it ("7,1" and "7 , 1" both give option "1"); the option
// is the text up to the next comma or the end of the line. Any bytes at all are accepted.
HandoffRecord parseHandoffRecord(std::string_view fileContents);

// One record, byte-exact: the code in free format, blanks up to column 14 (columns counted
// from 0; none when the code's field already reaches column 14), the option, CR LF.
// Code 7 with option "1" is " 7" + 12 blanks + "1\r\n".
std::string formatHandoffRecord(float code, std::string_view option);

}  // namespace dialogue
