/*
 * Builds two kinds of finished Spanish text: a check line that restates a function with its
 * arguments and value, and a pair of lines for a root that falls between two neighbouring floats.
 */
#include "invkav/result_lines.h"

#include "dialogue/float_digits_text.h"
#include "dialogue/picture_format.h"

namespace invkav {

std::string checkLine(std::string_view literal, std::string_view a, std::string_view b, std::string_view c,
                      double value) {
  std::string line(literal);
  // Only the closing parenthesis is added here, so the literal must bring the opening one: "es
  // decir Fg(" with 2, 3 and 1 becomes "es decir Fg(2/3;1) = ".
  line.append(a).append("/").append(b).append(";").append(c).append(") = ");
  return line + dialogue::formatPicture("#.####", value);
}

// The two values are printed as given, without comparing them, so the caller passes the lower one
// first.
ResultLines noSingleValueLines(std::string_view name, std::string_view function, float below, float above) {
  const std::string letter(name);
  return {"No se puede dar " + letter + ": ningún valor de simple precisión da " + std::string(function) + " = A.",
          "La raíz está entre los valores vecinos " + letter + " = " + dialogue::floatDigitsText(below) + " y " +
              letter + " = " + dialogue::floatDigitsText(above) + "."};
}

}  // namespace invkav
