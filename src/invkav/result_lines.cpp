#include "invkav/result_lines.h"

#include "dialogue/picture_format.h"

namespace invkav {

std::string checkLine(std::string_view literal, std::string_view a, std::string_view b, std::string_view c,
                      double value) {
  std::string line(literal);
  line.append(a).append("/").append(b).append(";").append(c).append(") = ");
  return line + dialogue::formatPicture("#.####", value);
}

}  // namespace invkav
