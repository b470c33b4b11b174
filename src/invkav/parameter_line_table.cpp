/*
 * Builds a table of y whose rows call the given quantile with the prompted values. The row
 * function keeps what it needs by value, since it runs after this function has returned.
 */
#include "invkav/parameter_line_table.h"

#include <cmath>
#include <string>

#include "invkav/wide_quantity.h"
#include "shell/free_format.h"

namespace invkav {

shell::FractileTable parameterLineTable(std::string_view title, std::span<const std::string_view> labels,
                                        const Values& values, float (*quantile)(const Values& p, float A),
                                        bool positiveSupport) {
  std::string header;
  // Pairs labels and values by position, so values needs at least as many entries as labels.
  for (std::size_t i = 0; i < labels.size(); ++i) header += std::string(labels[i]) + shell::freeFormat(values[i]);
  return {
      .title = std::string(title),
      .parameterHeader = {header, ""},
      .headings = {{"y"}},
      .row =
          [values, quantile, positiveSupport](float A, const shell::ColumnTemplates&) {
            const float y = quantile(values, A);
            // A NaN or infinite y gives a row without cells or reason.
            if (!std::isfinite(y)) return shell::TableRow{};
            if (belowSingleFractile(y, positiveSupport)) return shell::TableRow{{belowSingleText()}, {}};
            return shell::TableRow{{shell::freeFormat(y)}, {}};
          },
  };
}

}  // namespace invkav
