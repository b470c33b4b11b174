/*
 * Turns the outcome of a search for Nu into display lines and describes the fractile table for a
 * given Nu. The cases are tested in order: no value, a root between two floats, then a found Nu,
 * whose check line evaluates the cdf afresh.
 */
#include "invkav/degrees_of_freedom_dialogues.h"

#include <cmath>
#include <limits>
#include <string>

#include "invkav/check_line_agreement.h"
#include "invkav/result_lines.h"
#include "parameters/parameter_prompts.h"
#include "shell/free_format.h"
#include "shell/picture_format.h"

namespace invkav {

const Prompt kDegreesOfFreedomPrompt = parameters::kDegreesOfFreedom;

ResultLines degreesOfFreedomLines(const DegreesOfFreedomResult& result, float value, std::string_view function,
                                  double (*cdf)(float value, float Nu)) {
  if (!result.value) return {outcomeLine(result, "Nu", function)};
  const float Nu = *result.value;
  if (result.betweenFloats) {
    // When betweenFloats is set the search has left the value just below the root, so the next
    // float up is the other bound.
    return noSingleValueLines("Nu", function, Nu, std::nextafter(Nu, std::numeric_limits<float>::infinity()));
  }
  return {"La solución es Nu = " + shell::freeFormat(Nu), "",
          "es decir F(" + shell::freeFormat(value) + "/" + shell::freeFormat(Nu) +
              ") = " + shell::formatPicture("#.####", cdf(value, Nu))};
}

shell::FractileTable degreesOfFreedomTable(std::string_view title, std::string_view heading, float Nu,
                                           shell::TableRow (*row)(float Nu, float A)) {
  // Title and heading are copied into strings and the lambda holds Nu and row by value, so the
  // table does not depend on the caller's views.
  return {
      .title = std::string(title),
      .parameterHeader = {"Nu=" + shell::freeFormat(Nu), ""},
      .headings = {{std::string(heading)}},
      .row = [Nu, row](float A, const shell::ColumnTemplates&) { return row(Nu, A); },
  };
}

}  // namespace invkav
