/*
 * Decides how a root already computed in double is shown: as it stands, as a float tested against
 * A, or as lying between two floats.
 */
#include "invkav/closed_form_answer.h"

#include "invkav/result_lines.h"
#include "numlib/single_precision_limits.h"
#include "solvers/check_line_agreement.h"

namespace invkav {

ResultLines closedFormLines(double value, const std::function<double(float)>& F, float A, std::string_view name,
                            std::string_view function, const std::function<ResultLines(double)>& solution) {
  // Zero and values that no single holds skip the float test and keep their double.
  if (value == 0 || !numlib::heldBySingle(value)) return solution(value);
  const solvers::SingleAnswer answer = solvers::singleAnswer(static_cast<float>(value), F, A);
  if (answer.betweenFloats) return noSingleValueLines(name, function, answer.value, answer.above);
  return solution(answer.value);
}

}  // namespace invkav
