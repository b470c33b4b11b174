/*
 * Builds the text parts of the shared fractile tables: the header line of parameters and the
 * single cell of each row.
 */
#include "invkav/parameter_line_table.h"

#include <cmath>
#include <string>

#include "dialogue/free_format.h"
#include "dialogue/wide_quantity.h"
#include "invkav/answer_text.h"
#include "numlib/single_precision_limits.h"

namespace invkav {

std::string parameterLine(std::span<const catalogue::Parameter> parameters, std::span<const float> values) {
  std::string line;
  // Symbols and values are paired by index, so values needs at least as many entries as
  // parameters.
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) line += "   ";
    line += std::string(parameters[i].symbol) + " = " + dialogue::freeFormat(values[i]);
  }
  return line;
}

dialogue::TableRow fractileRow(float y, const std::optional<solvers::FloatRoot>& root, float tolerance,
                               bool positiveSupport) {
  // An infinite or NaN y yields a row with neither cells nor a reason.
  if (!std::isfinite(y)) return {};
  if (numlib::belowSingleFractile(y, positiveSupport)) return {{dialogue::belowSingleText()}, {}};
  return {{fractileText(root, y, tolerance)}, {}};
}

}  // namespace invkav
