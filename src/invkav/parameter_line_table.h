#pragma once

#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "catalogue/distributions.h"
#include "catalogue/model_values.h"
#include "invkav/section_record.h"
#include "invkav/typed_dialogues.h"
#include "numlib/models.h"
#include "solvers/float_root.h"
#include "solvers/true_cdfs.h"

namespace invkav {

// The fractile table of y that the Fisher-Snedecor and the noncentral chi-square, Student
// and Snedecor sections share: the parameter line gives each parameter's symbol and value
// ("N1 = " value "   N2 = " value), and the row's y comes from the family's quantile.

// The parameter line: each symbol, " = " and the value in free format, three blanks
// before every symbol but the first.
std::string parameterLine(std::span<const catalogue::Parameter> parameters, std::span<const float> values);

// The row of a fractile y in single precision, with the root narrowed to floats from it
// where that could be done; its text shows the true digits. On the positive half-line
// (`positiveSupport`) a fractile is never 0.
dialogue::TableRow fractileRow(float y, const std::optional<solvers::FloatRoot>& root, float tolerance,
                               bool positiveSupport);

template <class Model>
dialogue::FractileTable parameterLineTable(const Model& d, bool positiveSupport) {
  return {
      .parameterHeader = {parameterLine(catalogue::byCode(Model::kCode).parameterList(), model::toValues(d)), ""},
      .headings = {{"y"}},
      .row =
          [d, positiveSupport](float A, const dialogue::ColumnTemplates&) {
            const float y = numlib::quantile(d, A);
            constexpr float kTolerance = solvers::kQuantileTolerance<Model>;
            std::optional<solvers::FloatRoot> root;
            if (std::isfinite(y)) root = solvers::narrowFractile(d, A, y);
            return fractileRow(y, root, kTolerance, positiveSupport);
          },
  };
}

}  // namespace invkav
