#pragma once

#include <span>
#include <string_view>

#include "invkav/section_record.h"

namespace invkav {

// The fractile table of y that the Fisher-Snedecor and the noncentral chi-square, Student
// and Snedecor sections share: the parameter line gives each label followed by its value in
// free format, and the row's y comes from the quantile at the parameters in their order. On
// the positive half-line (`positiveSupport`) a fractile is never 0.
dialogue::FractileTable parameterLineTable(std::string_view title, std::span<const std::string_view> labels,
                                        const Values& values, float (*quantile)(const Values& p, float A),
                                        bool positiveSupport);

}  // namespace invkav
