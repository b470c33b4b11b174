#include "invkav/parameter_line_table.h"

#include <cmath>
#include <string>

#include "invkav/wide_quantity.h"
#include "dialogue/free_format.h"

namespace invkav {

dialogue::FractileTable parameterLineTable(std::string_view title, std::span<const std::string_view> labels,
                                        const Values& values, float (*quantile)(const Values& p, float A),
                                        bool positiveSupport) {
  std::string header;
  for (std::size_t i = 0; i < labels.size(); ++i) header += std::string(labels[i]) + dialogue::freeFormat(values[i]);
  return {
      .title = std::string(title),
      .parameterHeader = {header, ""},
      .headings = {{"y"}},
      .row =
          [values, quantile, positiveSupport](float A, const dialogue::ColumnTemplates&) {
            const float y = quantile(values, A);
            if (!std::isfinite(y)) return dialogue::TableRow{};
            if (belowSingleFractile(y, positiveSupport)) return dialogue::TableRow{{belowSingleText()}, {}};
            return dialogue::TableRow{{dialogue::freeFormat(y)}, {}};
          },
  };
}

}  // namespace invkav
