#include "invkav/degrees_of_freedom_dialogues.h"

#include <cmath>
#include <limits>
#include <string>

#include "invkav/check_line_agreement.h"
#include "invkav/result_lines.h"
#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"

namespace invkav {

const Prompt kDegreesOfFreedomPrompt = dialogue::parameterPrompt(catalogue::kDegreesOfFreedom);

ResultLines degreesOfFreedomLines(const DegreesOfFreedomResult& result, float value, std::string_view function,
                                  double (*cdf)(float value, float Nu)) {
  if (!result.value) return {outcomeLine(result, "Nu", function)};
  const float Nu = *result.value;
  if (result.betweenFloats) {
    return noSingleValueLines("Nu", function, Nu, std::nextafter(Nu, std::numeric_limits<float>::infinity()));
  }
  return {"La solución es Nu = " + dialogue::freeFormat(Nu), "",
          "es decir F(" + dialogue::freeFormat(value) + "/" + dialogue::freeFormat(Nu) +
              ") = " + dialogue::formatPicture("#.####", cdf(value, Nu))};
}

dialogue::FractileTable degreesOfFreedomTable(std::string_view title, std::string_view heading, float Nu,
                                           dialogue::TableRow (*row)(float Nu, float A)) {
  return {
      .title = std::string(title),
      .parameterHeader = {"Nu=" + dialogue::freeFormat(Nu), ""},
      .headings = {{std::string(heading)}},
      .row = [Nu, row](float A, const dialogue::ColumnTemplates&) { return row(Nu, A); },
  };
}

}  // namespace invkav
